#include "framework/dynamics/DynoScalerState.h"

namespace HVUtils::Dynamics {

DynoScalerState::DynoScalerState(const Handle<Transform>& transform)
    : _transform(transform), _currentScale(transform->LocalScale()), _targetScale(_currentScale) {}

void DynoScalerState::SetTarget(Vec3 scale) {
    _targetScaleDelta = scale - _targetScale;
    _targetScale = scale;
}

void DynoScalerState::Update(const SecondOrderDynamics& dynamics, float dt) {
    if (dt <= 0)
        return;
    const float step = std::min(dt, MaxDt);
    dynamics.UpdateInPlace(_currentScale, _targetScale, _targetScaleDelta / step, _velocity, step);
    if (glm::length(_velocity) > 1e-6f)
        _transform->SetLocalScale(_currentScale);
    _targetScaleDelta = Vec3(0);
}

} // namespace HVUtils::Dynamics
