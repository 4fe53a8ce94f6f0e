/*
 * Two listeners turn battle events into animator triggers. `UnitAnimation` works with fixed
 * triggers and keeps track of death, with `Die` and `Revive` as the ways in and out.
 * `TriggerAnimationOnBattleEvent` takes its event, direction and trigger from fields and remembers
 * nothing but its animator.
 */
#pragma once

#include "battle/units/UnitTypes.h"
#include "engine/animation/Animator.h"
#include "model/field/BattleTypes.h"

/// Sets the triggers of a unit's animator, and hides the unit shortly after its death.
class UnitAnimation final : public Component, public ISlotEventListener, public IUnitInteractable {
public:
    static void Describe(TypeBuilder<UnitAnimation>& type);

    void Interact() override { Animator->SetTrigger("interact"); }

    // A unit put into a slot counts as alive, even if this object was hidden by an earlier death.
    void OnUnitAttachedToSlot(const Ref<SlotModel>&, SetupSource) override { Revive(); }
    void OnFiredEvent(const BattleEvent& e) override;
    void OnReceivedEvent(const BattleEvent& e) override;

    Handle<Engine::Animator> Animator;

private:
    void OnEnable() override;
    void OnDisable() override { _deathAnimationActive = false; }

    // The first flag covers the wait before hiding, the second the time from hiding to the next
    // `OnEnable`.
    bool IsDead() const { return _deathAnimationActive || _hiddenByDeath; }
    void Die();
    void Revive();
    void StartDeathAnimation();
    void StopDeathAnimation() { StopRoutine(_deathRoutine); }
    Routine DisableAfter(float seconds);

    bool _deathAnimationActive = false;
    bool _hiddenByDeath = false;
    // Kept so that `Revive` can call off a hiding that is still pending.
    Handle<RoutineRunner> _deathRoutine;
};

/// Sets one trigger of its own object's animator on one kind of event.
class TriggerAnimationOnBattleEvent final : public Component, public ISlotEventListener {
public:
    static void Describe(TypeBuilder<TriggerAnimationOnBattleEvent>& type);

    // A trigger left over from the previous slot must not play for the new unit.
    void OnUnitAttachedToSlot(const Ref<SlotModel>&, SetupSource) override { ResetTrigger(); }
    void OnUnitDetachedFromSlot() override { ResetTrigger(); }
    void OnFiredEvent(const BattleEvent& e) override { React(BattleEventDirection::Fired, e); }
    void OnReceivedEvent(const BattleEvent& e) override;

    BattleEventDirection Trigger{};
    // Compared for equality, so a component reacts to a single event type.
    Protocol::EventType Event{};
    Engine::AnimatorId AnimationTrigger;

private:
    void Awake() override;
    void React(BattleEventDirection direction, const BattleEvent& e);
    void ResetTrigger() { _animator->ResetTrigger(AnimationTrigger); }

    Handle<Engine::Animator> _animator;
};
