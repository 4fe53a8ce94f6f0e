#pragma once

#include "battle/camera/CameraService.h"
#include "board/nodes/Senders.h"

namespace CameraManagement {

/// The camera rig. It moves its own object between viewpoints, and shakes the camera below it.
class CameraController final : public Component {
public:
    static void Describe(TypeBuilder<CameraController>& type);

    /// Trauma adds up to 1 and wears off a little in every frame.
    void Shake(float trauma);

    void TeleportTo(const Handle<CameraPosition>& position);
    void TeleportTo(const Pose& pose);
    void AnimateTo(const Handle<CameraPosition>& position);
    void AnimateTo(const Pose& pose);

    void SetTarget(const Handle<Transform>& target);
    /// Does not stop a flight.
    void SetTargetInstantly(const Handle<Transform>& target);
    void StopCurrentAnimationIfPlaying();

    Handle<Board::SenderNode> MovementCompleted;
    Handle<CameraService> Service;

    // Camera Shake
    Handle<Transform> CameraTransform;
    bool EnableCameraShake = false;
    Vec3 MaxPosOffset{0.5f};
    Vec3 MaxRotAngleOffset{5};
    float TraumaDecayStep = 0.02f;

    // Position & Movement
    /// A flight starts this far from where the rig is.
    Vec3 TargetOffset{0};
    float MoveTime = 0.3f;
    float RotationTime = 0.3f;

private:
    void Awake() override;
    void Update() override;

    Routine TransitionAnimation(Pose target);
    void Place(const Pose& pose);
    void Arrive(const Pose& pose);

    float _shakeTraumaLinear = 0;
    Handle<RoutineRunner> _activeTransition;
};

} // namespace CameraManagement
