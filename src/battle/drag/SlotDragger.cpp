/*
 * Starts a drag for the unit in the bound slot and reports its course to the slot and to the
 * board's sender nodes. The unit is detached only after a receiver has taken it. Unbinding,
 * forbidding and the unit leaving its slot all cancel the running drag.
 */
#include "battle/drag/SlotDragger.h"

#include "battle/drag/UIUnitItem.h"

using Board::Scope;

void SlotDragger::Describe(TypeBuilder<SlotDragger>& type) {
    type.Field("Ghost", &SlotDragger::Ghost);
    type.Field("DraggingEnabled", &SlotDragger::DraggingEnabled).Required();
    type.Field("DragCancelled", &SlotDragger::DragCancelled).Required();
    type.Field("Dragging", &SlotDragger::Dragging).Required();
}

void SlotDragger::Awake() {
    DraggingEnabled->Subscribe(Scope::Global, {this, &SlotDragger::Allow}, {this, &SlotDragger::Forbid});
}

void SlotDragger::OnDestroy() {
    if (DraggingEnabled)
        DraggingEnabled->Unsubscribe(Scope::Global, {this, &SlotDragger::Allow}, {this, &SlotDragger::Forbid});
}

void SlotDragger::Forbid() {
    CancelAllActiveDrags();
    _draggingAllowed = false;
}

void SlotDragger::BindModel(const Ref<SlotModel>& slotModel) {
    // Ends the drags of the former slot and drops its subscription while _slot still refers to it.
    UnbindModel();
    _slot = slotModel;
    _slot->UnitDetached.Subscribe({this, &SlotDragger::OnUnitDetached});
}

void SlotDragger::UnbindModel() {
    // Comes before _slot is cleared, because DragWasCancelled passes the slot to DragCancelled and
    // calls OnUnitDragEnded on it.
    CancelAllActiveDrags();
    if (const auto slot = std::exchange(_slot, nullptr))
        slot->UnitDetached.Unsubscribe({this, &SlotDragger::OnUnitDetached});
}

bool SlotDragger::HoldsMovableUnit() const {
    // A leader stays put even in the player's own slot.
    return _slot && _slot->Side == Side::Player && _slot->UnitType() != Protocol::UnitType::LEADER && _slot->State() &&
           _slot->Unit();
}

auto SlotDragger::DragStarted(const Engine::PointerEvent&) -> Drag {
    if (!_draggingAllowed || !Ghost || !HoldsMovableUnit())
        return nullptr;
    const Handle<UIUnitItem> ghost = UIUnitItem::Spawn(Ghost);
    // Checked before the slot or the board hears of the drag, so a failed spawn leaves nothing to
    // undo.
    if (!ghost) {
        Log::Warning(*this, "The ghost template {0} has no unit item", Ghost->Name());
        return nullptr;
    }

    const UnitDragData data(_slot->Unit(), _slot, UnitDragSource::Field);
    ghost->Setup(data.Unit);
    // This and OnUnitDragStarted are each matched in both endings, by Deactivate and
    // OnUnitDragEnded.
    Dragging->Activate(Scope::Global, data.DraggedFromSlot);
    data.DraggedFromSlot->OnUnitDragStarted();
    return Carry(ghost->GetTransform(), data);
}

void SlotDragger::DragWasReceived(const UnitDragData&, const Receiver&) {
    Dragging->Deactivate(Scope::Global);
    if (_slot)
        _slot->OnUnitDragEnded();
    // The receiver has already run, and only the source is left to empty. If DetachUnit raises
    // UnitDetached, the resulting CancelAllActiveDrags does not touch this drag, which OnEndDrag
    // has taken off the list.
    if (_slot && _slot->Unit())
        _slot->DetachUnit(SetupSource::UserInteraction);
    else
        Log::Warning(*this, "Dragging was received, but source slot does not have the unit anymore");
}

void SlotDragger::DragWasCancelled(const UnitDragData&) {
    Dragging->Deactivate(Scope::Global);
    DragCancelled->ActivateDeactivateInstant(Scope::Global, _slot);
    if (_slot)
        _slot->OnUnitDragEnded();
}
