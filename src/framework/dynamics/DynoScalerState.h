#pragma once

#include "engine/scene/Transform.h"
#include "framework/dynamics/SecondOrderDynamics.h"

namespace HVUtils::Dynamics {

/// A spring on the local scale of one transform. At rest it leaves the transform alone.
class DynoScalerState {
public:
    static constexpr float MaxDt = 1.0f / 60.0f;

    DynoScalerState() = default;
    explicit DynoScalerState(const Handle<Transform>& transform);

    void SetTarget(Vec3 scale);

    /// Kicks the spring without moving its target.
    void Disturb(Vec3 delta) { _targetScaleDelta += delta; }

    void Update(const SecondOrderDynamics& dynamics, float dt);

private:
    Handle<Transform> _transform;
    Vec3 _velocity{0};
    Vec3 _currentScale{0};
    Vec3 _targetScale{0};
    Vec3 _targetScaleDelta{0};
};

} // namespace HVUtils::Dynamics
