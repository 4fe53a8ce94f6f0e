/*
 * Carries a spell from its button to a slot or to the leader's button. The payload is just the
 * caster's slot: starting the drag puts that slot into targeting, the receivers cast through it,
 * and a cancelled drag calls CancelSpellTargeting on it. Receivers read the caster from the slot
 * when asked, not when the drag began.
 */
#include "battle/drag/SpellDrags.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "model/field/SlotModel.h"
#include "model/field/Targeting.h"
#include "model/units/IUnitView.h"

void UIUnitSpellDragger::Describe(TypeBuilder<UIUnitSpellDragger>& type) {
    type.Field("DraggedItem", &UIUnitSpellDragger::DraggedItem);
    type.Field("DragCompletedWithLeaderSpellReceiver", &UIUnitSpellDragger::DragCompletedWithLeaderSpellReceiver);
    type.Field("DragCompletedWithOtherSpellReceiver", &UIUnitSpellDragger::DragCompletedWithOtherSpellReceiver);
}

void UIUnitSpellDragger::UnbindModel() {
    // Has to run while _slotModel is set, or DragWasCancelled would skip it and leave the slot
    // targeting.
    CancelAllActiveDrags();
    _slotModel = nullptr;
}

auto UIUnitSpellDragger::DragStarted(const Engine::PointerEvent&) -> Drag {
    const Ref<SlotModel> slot = _slotModel;
    const auto canvas = GetComponentInParent<Engine::Canvas>();
    // Everything is tested before the ghost is made, so declining leaves no object behind and no
    // slot in targeting.
    if (!slot || !slot->CanCastSpell() || !DraggedItem || !canvas)
        return nullptr;

    const Handle<GameObject> ghost = Instantiate(DraggedItem, canvas->GetTransform());
    // The view is optional: a ghost without one follows the pointer all the same, but shows no
    // unit data.
    if (const auto view = ghost->GetComponent<IUnitView>())
        view->Setup(slot->Unit());
    slot->StartSpellTargeting();
    return Carry(ghost->GetTransform(), {slot});
}

void UIUnitSpellDragger::DragWasReceived(const SpellDragData&, const Receiver& receiver) {
    // The receiver's class decides, not the unit that was hit: a drop on a slot counts as other,
    // whatever stands in it. A sender that is not set is skipped.
    const bool fedLeader = static_cast<bool>(receiver.As<UILeaderSpellDragReceiver>());
    if (const auto sender = fedLeader ? DragCompletedWithLeaderSpellReceiver : DragCompletedWithOtherSpellReceiver)
        sender->ActivateDeactivateInstance(Board::Scope::Global);
}

void UIUnitSpellDragger::DragWasCancelled(const SpellDragData&) {
    if (_slotModel)
        _slotModel->CancelSpellTargeting();
}

bool SlotSpellDragReceiver::CanReceive(const SpellDragData& data) const {
    const SlotModel& caster = *data.SourceSlot;
    // A caster whose unit has gone is refused before its target type is read. Of the match types
    // only Selected accepts.
    return _slot && caster.Unit() &&
           Targeting::SlotTargetingMatchType(_slot, caster.Side, caster.Unit()->SpellTargetType(), _slot) ==
               Targeting::TargetingMatchType::Selected;
}

void SlotSpellDragReceiver::Receive(const SpellDragData& data) {
    if (_slot)
        data.SourceSlot->EndTargetingAndCastTargetedSpellOrFeedLeader(_slot, Protocol::ActivationSource::SLOT);
}

void SlotSpellDragReceiver::DragOverEnter(const SpellDragData&) {
    if (_slot)
        _slot->OnSpellDragOverEnter();
}

void SlotSpellDragReceiver::DragOverExit(const SpellDragData&) {
    if (_slot)
        _slot->OnSpellDragOverExit();
}

// Makes the same call as the slot receiver, but with BUTTON as the activation source instead of
// SLOT.
void UILeaderSpellDragReceiver::Receive(const SpellDragData& data) {
    if (_slot && _slot->Side == Side::Player)
        data.SourceSlot->EndTargetingAndCastTargetedSpellOrFeedLeader(_slot, Protocol::ActivationSource::BUTTON);
}
