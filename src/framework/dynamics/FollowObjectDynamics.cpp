#include "framework/dynamics/FollowObjectDynamics.h"

#include "engine/Core.h"

namespace HVUtils::Dynamics {

void DynoFollowerState::Update(const SecondOrderDynamics& dynamics, Transform& follower, const Transform& target) {
    const float dt = Time::Delta();
    if (dt <= 0)
        return;
    const Vec3 targetPosition = target.Position();
    const Vec3 targetVelocity = (targetPosition - TargetPreviousPosition) / dt;
    TargetPreviousPosition = targetPosition;
    follower.SetPosition(dynamics.Update(follower.Position(), targetPosition, targetVelocity, Velocity, dt));
}

void FollowObjectDynamics::Describe(TypeBuilder<FollowObjectDynamics>& type) {
    type.Field("Dynamics", &FollowObjectDynamics::Dynamics);
    type.Field("Target", &FollowObjectDynamics::Target);
}

void FollowObjectDynamics::Start() {
    _state.TargetPreviousPosition = Target->Position();
}

void FollowObjectDynamics::Update() {
    _state.Update(Dynamics, GetTransform(), *Target);
}

} // namespace HVUtils::Dynamics
