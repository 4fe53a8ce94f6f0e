#pragma once

#include "base/Geometry.h"

template <class T>
class TypeBuilder;

namespace HVUtils::Dynamics {

/// A damped spring that follows a moving target. It holds only the coefficients: the caller keeps value and velocity.
struct SecondOrderDynamics {
    static void Describe(TypeBuilder<SecondOrderDynamics>& type);

    /// `frequency` is in hertz. A `damping` below 1 overshoots. An `initialResponse` above 1 overreacts to the target's
    /// movement, and one below 0 first backs away from it.
    static SecondOrderDynamics FrequencyDampingInitialResponse(float frequency, float damping, float initialResponse);
    void SetFrequencyDampingInitialResponse(float frequency, float damping, float initialResponse);

    /// One step; returns the new value. A step of no length changes nothing.
    [[nodiscard]] float Update(float current, float target, float targetVelocity, float& velocity,
                               float deltaTime) const;
    [[nodiscard]] Vec3 Update(Vec3 current, Vec3 target, Vec3 targetVelocity, Vec3& velocity, float deltaTime) const;

    /// One step as long as the frame.
    [[nodiscard]] float Update(float current, float target, float targetVelocity, float& velocity) const;

    void UpdateInPlace(Vec3& current, Vec3 target, Vec3 targetVelocity, Vec3& velocity, float deltaTime) const;

    /// Damping, inertia and response.
    float K1 = 0;
    float K2 = 0;
    float K3 = 0;
};

} // namespace HVUtils::Dynamics
