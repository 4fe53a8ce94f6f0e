/*
 * Animates an object's scale in answer to punches. A punch adds upward velocity and starts the
 * routine if none runs; the routine then applies gravity each frame and turns the trauma into a
 * scale. Enabling records the resting scale, and disabling puts it back.
 */
#include "toolkit/widgets/PunchControllers.h"

#include "engine/tasks/Routine.h"

void UIPunchAnimationController::Describe(TypeBuilder<UIPunchAnimationController>& type) {
    type.Base<ReceiverController>();
    type.Field("Amount", &UIPunchAnimationController::Amount);
}

void ScalingController::Describe(TypeBuilder<ScalingController>& type) {
    type.Base<ReceiverController>();
    type.Field("MaxScaling", &ScalingController::MaxScaling);
    type.Field("TraumaGravity", &ScalingController::TraumaGravity);
}

void ScalingController::OnEnable() {
    _trauma = _traumaVelocity = 0;
    _initialScale = GetTransform().LocalScale();
    Subscribe();
}

void ScalingController::OnDisable() {
    Unsubscribe();
    StopRoutine(_scalingRoutine);
    // An object that was not punched since it was enabled keeps whatever scale it has now.
    if (std::exchange(_hasScaled, false))
        GetTransform().SetLocalScale(_initialScale);
}

void ScalingController::Punch(float trauma) {
    // Falling speed is dropped but rising speed is kept: a punch of 0.1 turns -0.4 into 0.1, and
    // 0.05 into 0.15. Velocity goes on falling while the object rests, so without this a late
    // punch would be swallowed.
    _traumaVelocity = std::max(_traumaVelocity, 0.0f) + trauma;
    if (!_scalingRoutine)
        _scalingRoutine = StartRoutine(Animate());
}

Routine ScalingController::Animate() {
    // The trauma comes to rest at 1, where the scale is the initial one.
    for (_hasScaled = true;;) {
        _traumaVelocity += TraumaGravity * Time::Delta();
        _trauma = std::max(_trauma + _traumaVelocity * Time::Delta(), 1.0f);
        // The logarithm flattens high throws: with MaxScaling at 3, a trauma of 10 gives 3 * 1 + 1
        // = 4 times the initial scale.
        GetTransform().SetLocalScale(_initialScale * (MaxScaling * std::log10(_trauma) + 1));
        co_await NextFrame();
    }
}
