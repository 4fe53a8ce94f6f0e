#include "framework/dynamics/SecondOrderDynamics.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace HVUtils::Dynamics {
namespace {

template <class T>
T Step(const SecondOrderDynamics& spring, T current, T target, T targetVelocity, T& velocity, float dt) {
    if (dt <= 0)
        return current;
    const T moved = current + dt * velocity;
    // Extra inertia keeps a step stable that is long compared with the spring's period.
    const float inertia = std::max(spring.K2, 1.1f * (dt * dt / 4 + dt * spring.K1 / 2));
    velocity += dt * (target + spring.K3 * targetVelocity - moved - spring.K1 * velocity) / inertia;
    return moved;
}

} // namespace

void SecondOrderDynamics::Describe(TypeBuilder<SecondOrderDynamics>& type) {
    type.Field("K1", &SecondOrderDynamics::K1);
    type.Field("K2", &SecondOrderDynamics::K2);
    type.Field("K3", &SecondOrderDynamics::K3);
}

SecondOrderDynamics SecondOrderDynamics::FrequencyDampingInitialResponse(float frequency, float damping,
                                                                         float initialResponse) {
    const float angular = 2 * Math::Pi * frequency;
    return {damping / (Math::Pi * frequency), 1 / (angular * angular), initialResponse * damping / angular};
}

void SecondOrderDynamics::SetFrequencyDampingInitialResponse(float frequency, float damping, float initialResponse) {
    *this = FrequencyDampingInitialResponse(frequency, damping, initialResponse);
}

float SecondOrderDynamics::Update(float current, float target, float targetVelocity, float& velocity,
                                  float deltaTime) const {
    return Step(*this, current, target, targetVelocity, velocity, deltaTime);
}

Vec3 SecondOrderDynamics::Update(Vec3 current, Vec3 target, Vec3 targetVelocity, Vec3& velocity,
                                 float deltaTime) const {
    return Step(*this, current, target, targetVelocity, velocity, deltaTime);
}

float SecondOrderDynamics::Update(float current, float target, float targetVelocity, float& velocity) const {
    return Step(*this, current, target, targetVelocity, velocity, Time::Delta());
}

void SecondOrderDynamics::UpdateInPlace(Vec3& current, Vec3 target, Vec3 targetVelocity, Vec3& velocity,
                                        float deltaTime) const {
    current = Step(*this, current, target, targetVelocity, velocity, deltaTime);
}

} // namespace HVUtils::Dynamics
