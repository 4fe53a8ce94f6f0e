/*
 * Drives a unit's animator from battle events and manages its death and return. A death sets the
 * `death` trigger and starts a routine that hides the object after `DeathTime`; an `INIT` event or
 * a new slot brings it back through `Revive`. Two flags carry this state, one for the routine's
 * wait and one for the time hidden, and while either is set fired events are ignored. A second,
 * smaller component maps one chosen event to one trigger.
 */
#include "battle/units/UnitAnimation.h"

#include "battle/units/EventKinds.h"
#include "engine/Core.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Waits.h"
#include "model/field/SlotModel.h"

using Protocol::EventType;

namespace {

// Seconds from the start of the death routine until the object is hidden.
constexpr float DeathTime = 0.2f;

} // namespace

void UnitAnimation::Describe(TypeBuilder<UnitAnimation>& type) {
    type.Field("Animator", &UnitAnimation::Animator).Required();
}

// Becoming active again ends the hidden state. The appearance is skipped while a death is still
// playing.
void UnitAnimation::OnEnable() {
    _hiddenByDeath = false;
    if (!_deathAnimationActive)
        Animator->SetTrigger("appearance");
}

void UnitAnimation::OnFiredEvent(const BattleEvent& e) {
    if (IsDead())
        return;
    const bool hasHealth = e.SourceSlot->Hp() > 0;
    // `IsDead` tells only that a death has been handled. Hp can reach 0 before that, and then a
    // spell cast is the one thing that still animates.
    if ((e.Name == EventType::ACTIVATION || e.Name == EventType::ACTION) && hasHealth) {
        Animator->ResetTrigger("pain");
        Animator->SetTrigger("action");
    } else if (IsAttack(e) && hasHealth) {
        Animator->SetTrigger("attack");
    } else if (e.Name == EventType::SPELL_CAST) {
        Animator->SetTrigger("cast");
    }
}

void UnitAnimation::OnReceivedEvent(const BattleEvent& e) {
    if (e.Name == EventType::INIT && IsDead()) {
        Animator->ResetTrigger("pain");
        Animator->SetTrigger("reset");
        Revive();
    } else if (e.Name == EventType::DEATH && !IsDead()) {
        Die();
    }
}

void UnitAnimation::Die() {
    StartDeathAnimation();
    // A trigger stays set until a transition uses it, so leftovers are cleared lest one of them
    // pull the animator out of the death.
    for (const Engine::AnimatorId trigger : {"appearance", "attack", "action", "pain", "reset", "cast"})
        Animator->ResetTrigger(trigger);
    Animator->SetTrigger("death");
}

void UnitAnimation::Revive() {
    // Cleared before the object is activated, because `OnEnable` plays the appearance only when
    // this flag is off.
    _deathAnimationActive = false;
    StopDeathAnimation();
    GetGameObject().SetActive(true);
}

void UnitAnimation::StartDeathAnimation() {
    // Stops an earlier countdown, so that just one routine can hide the object.
    StopDeathAnimation();
    _deathRoutine = StartRoutine(DisableAfter(DeathTime));
}

Routine UnitAnimation::DisableAfter(float seconds) {
    _deathAnimationActive = true;
    co_await Delay(seconds);
    // Set before the object goes inactive: `OnDisable` clears the other flag, and `IsDead` has to
    // stay true while the unit is hidden.
    _hiddenByDeath = true;
    GetGameObject().SetActive(false);
}

void TriggerAnimationOnBattleEvent::Describe(TypeBuilder<TriggerAnimationOnBattleEvent>& type) {
    type.Field("Trigger", &TriggerAnimationOnBattleEvent::Trigger);
    type.Field("Event", &TriggerAnimationOnBattleEvent::Event);
    type.Field("AnimationTrigger", &TriggerAnimationOnBattleEvent::AnimationTrigger);
}

void TriggerAnimationOnBattleEvent::Awake() {
    _animator = GetComponent<Engine::Animator>();
}

void TriggerAnimationOnBattleEvent::OnReceivedEvent(const BattleEvent& e) {
    // Death drops a pending trigger and is not passed on to `React`.
    if (e.Name == EventType::DEATH)
        ResetTrigger();
    else
        React(BattleEventDirection::Received, e);
}

void TriggerAnimationOnBattleEvent::React(BattleEventDirection direction, const BattleEvent& e) {
    if (direction == Trigger && e.Name == Event)
        _animator->SetTrigger(AnimationTrigger);
}
