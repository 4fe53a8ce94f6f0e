/*
 * Two nodes that translate model events into board outputs. The first follows a single field and
 * reports its spells globally, so a new field replaces the old one. The second keeps one state per
 * scope, so it can serve many slots at once, and its handlers are tied to that state: removing the
 * state ends them.
 */
#include "battle/match/FieldNodes.h"

namespace Nodes {

void FieldSpellTargetNode::Describe(TypeBuilder<FieldSpellTargetNode>& type) {
    type.Field("SpellTargetUnit", &FieldSpellTargetNode::SpellTargetUnit);
    type.Field("SpellCasted", &FieldSpellTargetNode::SpellCasted);
    type.Field("SpellInvalidCast", &FieldSpellTargetNode::SpellInvalidCast);
}

void FieldSpellTargetNode::OnPortActivated(const Board::Scope&, int, const Value& arg) {
    _field.Follow(arg.Get<Ref<FieldModel>>());
    _field.OnSlots(&SlotModel::SpellTargetingStarted, this, &FieldSpellTargetNode::OnTargetingStarted);
    _field.OnSlots(&SlotModel::SpellTargetingEnded, this, &FieldSpellTargetNode::OnTargetingEnded);
    _field.OnSlots(&SlotModel::SpellCasted, this, &FieldSpellTargetNode::OnCasted);
    _field.OnSlots(&SlotModel::SpellInvalidCast, this, &FieldSpellTargetNode::OnInvalidCast);
}

void FieldSpellTargetNode::OnTargetingStarted(const Ref<SlotModel>& slot) {
    // Targeting by a slot without a unit is not announced, as the output carries the unit.
    if (slot->Unit())
        SpellTargetUnit.ActivateGlobal(slot->Unit());
}

void FieldSpellTargetNode::OnCasted(const Ref<SlotModel>& slot) {
    if (slot->Unit())
        SpellCasted.ActivateAndDeactivateInstantGlobal(slot->Unit());
}

void SlotNode::Describe(TypeBuilder<SlotNode>& type) {
    type.Field("Id", &SlotNode::Id);
    type.Field("Unit", &SlotNode::Unit);
}

void SlotNode::Initialize() {
    // Each pass removes the entry it names, so the loop ends. Dispose takes its scope by value,
    // since the key passed here is destroyed with the entry.
    while (!_states.empty())
        Dispose(_states.begin()->first);
}

void SlotNode::OnPortActivated(const Board::Scope& scope, int, const Value& arg) {
    const auto slot = arg.Get<Ref<SlotModel>>();
    Dispose(scope);

    const auto state = MakeRef<State>();
    state->Slot = slot;
    const auto attached = [this, scope](const Ref<SlotModel>&, const Ref<UnitModel>& unit, SetupSource) {
        Unit.Activate(scope, unit);
    };
    const auto detached = [this, scope](const Ref<SlotModel>&, SetupSource) { Unit.Deactivate(scope); };
    slot->UnitAttached.Subscribe({state.Get(), attached});
    slot->UnitDetached.Subscribe({state.Get(), detached});
    _states[scope] = state;

    // A unit that was attached before the subscription raises no event for it, so it is published
    // by hand.
    Id.Activate(scope, slot->Id());
    if (slot->Unit())
        Unit.Activate(scope, slot->Unit());
}

void SlotNode::Dispose(Board::Scope scope) {
    const Ref<State>* state = _states.Find(scope);
    if (!state)
        return;
    // Copied out first, because removing the state may release the last reference to it.
    const Ref<SlotModel> slot = (*state)->Slot;
    _states.Remove(scope);
    if (slot->Unit())
        Unit.Deactivate(scope);
    Id.Deactivate(scope);
}

} // namespace Nodes
