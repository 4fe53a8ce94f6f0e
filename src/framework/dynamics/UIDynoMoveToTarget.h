#pragma once

#include "framework/dynamics/DynoPreset.h"
#include "framework/dynamics/FollowObjectDynamics.h"

namespace HVUtils::UIResourceAnimations {

/// Flies an icon to a target on a spring, and deactivates it on arrival.
class UIDynoMoveToTarget final : public Component {
public:
    static void Describe(TypeBuilder<UIDynoMoveToTarget>& type);

    void SetTarget(const Handle<Transform>& target);
    void SetVelocity(Vec3 velocity) { _state.Velocity = velocity; }
    void SetAnimationCompletedCallback(Callback<> callback) { _animationCompletedCallback = std::move(callback); }

    Handle<Dynamics::DynoPreset> Preset;
    Handle<Transform> Target;

private:
    void Start() override;
    void Update() override;

    Callback<> _animationCompletedCallback;
    Dynamics::DynoFollowerState _state;
};

} // namespace HVUtils::UIResourceAnimations
