/*
 * Shakes a transform around its resting pose with a strength that fades each frame. `OnSet` adds
 * trauma and starts `Shake` if none is running; the routine uses the trauma up, and `ComeToRest`
 * puts the pose back.
 */
#include "flow/nodes/ShakeController.h"

#include "engine/scene/Random.h"
#include "engine/tasks/Routine.h"

namespace Nodes {

void ShakeController::Describe(TypeBuilder<ShakeController>& type) {
    type.Base<ReceiverController>();
    type.Field("TraumaPerActivation", &ShakeController::TraumaPerActivation);
    type.Field("TraumaDecayStep", &ShakeController::TraumaDecayStep);
    type.Field("MaxPosOffset", &ShakeController::MaxPosOffset);
    type.Field("MaxRotAngleOffset", &ShakeController::MaxRotAngleOffset);
}

void ShakeController::OnDisable() {
    Unsubscribe();
    StopRoutine(_shakeRoutine);
    // Without a shake under way, the stored pose may be stale or still the default, and restoring
    // it would move the object.
    if (_trauma > 0)
        ComeToRest();
}

void ShakeController::OnSet() {
    _trauma += TraumaPerActivation;
    // A running shake picks up the added trauma by itself. A second routine would store a
    // displaced pose as the resting one.
    if (!_shakeRoutine)
        _shakeRoutine = StartRoutine(Shake());
}

Routine ShakeController::Shake() {
    Transform& transform = GetTransform();
    _originalLocalPos = transform.LocalPosition();
    _originalLocalRot = transform.LocalRotation();
    const Vec3 restAngles = Math::EulerAngles(_originalLocalRot);
    // Stops just above zero, as repeated float subtraction may not hit it exactly. By default, one
    // activation lasts about 25 frames.
    while (_trauma > 0.001f) {
        _trauma = Math::Clamp01(_trauma - TraumaDecayStep);
        // Cubed, so weak trauma barely shows: 0.5 gives 0.125, while 1 gives full strength.
        const float strength = _trauma * _trauma * _trauma;
        transform.SetLocalRotation(Math::Euler(restAngles + strength * MaxRotAngleOffset * Random::InsideUnitCube()));
        transform.SetLocalPosition(_originalLocalPos + strength * MaxPosOffset * Random::InsideUnitCube());
        co_await NextFrame();
    }
    ComeToRest();
}

void ShakeController::ComeToRest() {
    GetTransform().SetLocalPosition(_originalLocalPos);
    GetTransform().SetLocalRotation(_originalLocalRot);
    _trauma = 0;
}

} // namespace Nodes
