/*
 * Moves the camera rig to viewpoints, at once or in an eased flight, and shakes the camera's local
 * pose separately. Requests come from the service's events or direct calls. A flight is a routine
 * that places the rig once a frame; flights and jumps both end in `Arrive`, which activates
 * `MovementCompleted`. Teleports and new flights first stop the flight under way, and shaking can
 * go on during either.
 */
#include "battle/camera/CameraController.h"

#include "engine/scene/Random.h"
#include "engine/tasks/Routine.h"
#include "framework/debugger/Debugger.h"
#include "framework/utils/EasingFunctions.h"

namespace CameraManagement {

namespace {

float Progress(float elapsed, float duration) {
    // A duration of zero gives 1 here, before anything is divided by it.
    return elapsed >= duration ? 1 : HVUtils::EasingFunctions::EaseOutCubic(elapsed / duration);
}

/// Turns about the world's origin, while the distance from it changes evenly.
Vec3 Swing(Vec3 from, Vec3 to, float t) {
    // From (2, 0, 0) to (0, 0, 4) with `t` 0.5, the direction turns 45 of 90 degrees and the
    // length is 3.
    const Vec3 start = Math::Normalized(from), end = Math::Normalized(to);
    const Vec3 axis = Math::Normalized(glm::cross(start, end));
    // Without an axis, as when both directions are the same, the way is a straight line.
    if (axis == Vec3(0))
        return Math::Lerp(from, to, t);
    // Rounding can bring the dot product just past 1, where `acos` gives NaN.
    const float angle = std::acos(Math::Clamp(glm::dot(start, end), -1.0f, 1.0f));
    return glm::angleAxis(angle * t, axis) * start * Math::Lerp(glm::length(from), glm::length(to), t);
}

} // namespace

void CameraController::Describe(TypeBuilder<CameraController>& type) {
    type.Field("MovementCompleted", &CameraController::MovementCompleted);
    type.Field("Service", &CameraController::Service);
    type.Field("CameraTransform", &CameraController::CameraTransform);
    type.Field("EnableCameraShake", &CameraController::EnableCameraShake);
    type.Field("MaxPosOffset", &CameraController::MaxPosOffset);
    type.Field("MaxRotAngleOffset", &CameraController::MaxRotAngleOffset);
    type.Field("TraumaDecayStep", &CameraController::TraumaDecayStep);
    type.Field("TargetOffset", &CameraController::TargetOffset);
    type.Field("MoveTime", &CameraController::MoveTime);
    type.Field("RotationTime", &CameraController::RotationTime);
    type.Method("SetTarget", &CameraController::SetTarget);
    type.Method("SetTargetInstantly", &CameraController::SetTargetInstantly);
    type.Method("StopCurrentAnimationIfPlaying", &CameraController::StopCurrentAnimationIfPlaying);
}

void CameraController::Awake() {
    // Comes before the check of `Service`, so the debugger can shake a rig that has none.
    HVUtils::Debugger::Display("Camera/Shake", Callback<>(this, [this] { Shake(1); }));
    if (!Service)
        return;
    // These lapse with the component, as its flight does.
    Service->TeleportToPosition.Subscribe({this, [this](const Handle<CameraPosition>& to) { TeleportTo(to); }});
    Service->FlyToPosition.Subscribe({this, [this](const Handle<CameraPosition>& to) { AnimateTo(to); }});
    Service->ReceivedShakeTrauma.Subscribe({this, &CameraController::Shake});
}

void CameraController::Update() {
    if (!EnableCameraShake || !CameraTransform)
        return;
    // The step is taken per frame, not per second: at 0.02, full trauma lasts about 50 frames.
    _shakeTraumaLinear = Math::Clamp01(_shakeTraumaLinear - TraumaDecayStep);
    // The cube lets a shake fade softly: trauma 0.5 gives 0.125, and the y and z axes get its
    // square, about 0.016.
    const float shake = _shakeTraumaLinear * _shakeTraumaLinear * _shakeTraumaLinear;
    const Vec3 strength(shake, shake * shake, shake * shake);
    // Both local values are overwritten in each frame, and are zero offsets once the trauma is
    // gone, so the camera's own placement belongs on the rig.
    CameraTransform->SetLocalRotation(Math::Euler(MaxRotAngleOffset * Random::InsideUnitCube() * strength));
    CameraTransform->SetLocalPosition(MaxPosOffset * Random::InsideUnitCube() * strength);
}

void CameraController::Shake(float trauma) {
    _shakeTraumaLinear = Math::Clamp01(_shakeTraumaLinear + trauma);
}

void CameraController::TeleportTo(const Handle<CameraPosition>& position) {
    if (position)
        TeleportTo(position->SampleAlignedPositionRotationForCurrentAspectRatio());
}

void CameraController::TeleportTo(const Pose& pose) {
    // A flight left running would put the rig back on its path in the next frame.
    StopCurrentAnimationIfPlaying();
    Arrive(pose);
}

void CameraController::AnimateTo(const Handle<CameraPosition>& position) {
    if (position)
        AnimateTo(position->SampleAlignedPositionRotationForCurrentAspectRatio());
}

void CameraController::AnimateTo(const Pose& pose) {
    StopCurrentAnimationIfPlaying();
    // A flight that takes no time has already arrived, and the board may have answered that with another.
    if (const Handle<RoutineRunner> flight = StartRoutine(TransitionAnimation(pose)))
        _activeTransition = flight;
}

// Reads the target's pose once; the flight does not follow a target that moves later.
void CameraController::SetTarget(const Handle<Transform>& target) {
    if (target)
        AnimateTo(Pose{target->Position(), target->Rotation()});
}

void CameraController::SetTargetInstantly(const Handle<Transform>& target) {
    if (target)
        Arrive({target->Position(), target->Rotation()});
}

// The rig stays where it was last placed. The flight never gets to `Arrive`, so
// `MovementCompleted` is not activated for it.
void CameraController::StopCurrentAnimationIfPlaying() {
    StopRoutine(_activeTransition);
}

// Takes the pose by value, since the routine lives on after the caller's pose is gone.
Routine CameraController::TransitionAnimation(Pose target) {
    const Pose start{GetTransform().Position() + TargetOffset, GetTransform().Rotation()};
    // Runs for the longer of the two times. With 0.2 to move and 0.4 to rotate, the position is
    // reached halfway and `Progress` holds it there. If both are zero, the rig arrives without
    // waiting for a frame.
    for (float elapsed = 0; elapsed < std::max(MoveTime, RotationTime);) {
        Place({Swing(start.Position, target.Position, Progress(elapsed, MoveTime)),
               Math::Slerp(start.Rotation, target.Rotation, Progress(elapsed, RotationTime))});
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // The last step of the loop falls short of the end, so the exact pose is set here.
    Arrive(target);
}

void CameraController::Place(const Pose& pose) {
    GetTransform().SetPosition(pose.Position);
    GetTransform().SetRotation(pose.Rotation);
}

void CameraController::Arrive(const Pose& pose) {
    // Placed first, so that whatever `MovementCompleted` sets off finds the rig at its goal.
    Place(pose);
    if (MovementCompleted)
        MovementCompleted->ActivateDeactivateInstance(Board::Scope::Global);
}

} // namespace CameraManagement
