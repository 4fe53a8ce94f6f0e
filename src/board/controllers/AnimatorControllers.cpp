/*
 * Drives animators from receivers by enabling them, setting a parameter or firing a trigger. In
 * the callback case an activation fires the trigger and starts a routine, which watches the
 * animator frame by frame and then pulses the sender in the same scope.
 */
#include "board/controllers/AnimatorControllers.h"

#include "engine/tasks/Routine.h"

namespace HVUtils::Board {

void AnimatorController::Awake() {
    ElementController::Awake();
    // Starts switched off, so that the animator waits for `OnSet`.
    Element().SetEnabled(false);
}

void AnimatorBoolController::Describe(TypeBuilder<AnimatorBoolController>& type) {
    type.Base<ReceiverController>();
    type.Field("BoolPropertyName", &AnimatorBoolController::BoolPropertyName).Required();
}

void AnimatorTriggerController::Describe(TypeBuilder<AnimatorTriggerController>& type) {
    type.Base<ReceiverController>();
    type.Field("TriggerName", &AnimatorTriggerController::TriggerName).Required();
}

void AnimationWithCallbackTriggerController::Describe(TypeBuilder<AnimationWithCallbackTriggerController>& type) {
    type.Field("ReceiverNode", &AnimationWithCallbackTriggerController::ReceiverNode).Required();
    type.Field("SenderNode", &AnimationWithCallbackTriggerController::SenderNode).Required();
    type.Field("TriggerName", &AnimationWithCallbackTriggerController::TriggerName).Required();
}

void AnimationWithCallbackTriggerController::OnEnable() {
    ReceiverNode->Subscribe(GetScope(), {this, &AnimationWithCallbackTriggerController::OnNodeActivated});
}

void AnimationWithCallbackTriggerController::OnDisable() {
    // Ends the pending waits, so that no pulse follows once this is disabled.
    StopAllRoutines();
    ReceiverNode->Unsubscribe(GetScope(), {this, &AnimationWithCallbackTriggerController::OnNodeActivated});
}

void AnimationWithCallbackTriggerController::OnNodeActivated() {
    _animator->SetTrigger(TriggerName);
    StartRoutine(WaitForCurrentAnimationToEnd());
}

Routine AnimationWithCallbackTriggerController::WaitForCurrentAnimationToEnd() {
    // Gives the animator time to act on the trigger, since the state read next is taken as the one
    // it led to.
    co_await Delay(0.01f);
    const Engine::AnimatorId triggered = _animator->CurrentState().Id;
    // A normalized time of 1 is the end of one pass. The id test also ends the wait when another
    // state takes over earlier, say at 0.4.
    while (_animator->CurrentState().Id == triggered && _animator->CurrentState().NormalizedTime < 1)
        co_await NextFrame();
    SenderNode->ActivateDeactivateInstance(GetScope());
}

} // namespace HVUtils::Board
