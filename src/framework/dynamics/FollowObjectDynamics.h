#pragma once

#include "engine/scene/Transform.h"
#include "framework/dynamics/SecondOrderDynamics.h"

namespace HVUtils::Dynamics {

/// A spring on the world position of one transform, drawn towards another.
struct DynoFollowerState {
    /// One step as long as the frame.
    void Update(const SecondOrderDynamics& dynamics, Transform& follower, const Transform& target);

    Vec3 TargetPreviousPosition{0};
    Vec3 Velocity{0};
};

/// Trails another scene object on a spring.
class FollowObjectDynamics final : public Component {
public:
    static void Describe(TypeBuilder<FollowObjectDynamics>& type);

    SecondOrderDynamics Dynamics = SecondOrderDynamics::FrequencyDampingInitialResponse(1, 0.5f, 1);
    Handle<Transform> Target;

private:
    void Start() override;
    void Update() override;

    DynoFollowerState _state;
};

} // namespace HVUtils::Dynamics
