/*
 * Takes units dropped on a field slot or back on the hand. Both receivers send the matching action
 * first and then go on locally, without waiting for a reply: the slot places the unit, and the
 * hand raises UnitReceived.
 */
#include "battle/drag/UnitDragReceivers.h"

#include "network/Connection.h"
#include "protocol/messages/MatchActions.h"

using Network::Connection;

void SlotUnitDragReceiver::Describe(TypeBuilder<SlotUnitDragReceiver>& type) {
    type.Field("HoveringUnitAbove", &SlotUnitDragReceiver::HoveringUnitAbove).Required();
}

bool SlotUnitDragReceiver::CanReceive(const UnitDragData& data) const {
    // For a card DraggedFromSlot is empty, so the last comparison rules out only a unit dropped on
    // its own slot.
    if (!_slot || _slot->Side != Side::Player || _slot->UnitType() != data.Unit->Type() ||
        _slot == data.DraggedFromSlot)
        return false;
    // A unit from the field may land on an occupied slot, a card only on an empty one.
    return data.Source == UnitDragSource::Field || !_slot->Unit();
}

void SlotUnitDragReceiver::Receive(const UnitDragData& data) {
    const Ref<SlotModel> slot = _slot;
    if (!slot)
        return;
    if (data.Source == UnitDragSource::Collection)
        Connection::Instance()->Send(Protocol::C2SGamePlaceCard{.unit_base = data.UnitBase, .slot = slot->Id()});
    else if (const Ref<SlotModel>& from = data.DraggedFromSlot)
        Connection::Instance()->Send(Protocol::C2SGameUnitMove{.slot_from = from->Id(), .slot_to = slot->Id()});
    else
        Log::Warning("No Slot in UnitDragData while dragging from Field");
    // For a move, the source slot still holds the unit here; SlotDragger detaches it once Receive
    // has returned.
    slot->PlaceUnitByUserInteraction(data.Unit);
}

void SlotUnitDragReceiver::DragOverEnter(const UnitDragData& data) {
    if (const Ref<SlotModel> slot = _slot) {
        HoveringUnitAbove->Activate(slot->ToScope(), slot);
        slot->OnDragHoverEnter(data.Unit);
    }
}

void SlotUnitDragReceiver::DragOverExit(const UnitDragData&) {
    if (const Ref<SlotModel> slot = _slot) {
        // Uses the scope of the same slot as on entry, so that one slot's hover ends without
        // touching another's.
        HoveringUnitAbove->Deactivate(slot->ToScope());
        slot->OnDragHoverExit();
    }
}

void UICardsDragReceiver::Receive(const UnitDragData& data) {
    // A card that never reached the field has nothing to remove, so no message goes out, but the
    // event below is raised all the same.
    if (data.Source == UnitDragSource::Field && data.DraggedFromSlot) {
        Connection::Instance()->Send(Protocol::C2SGameRemoveCard{.slot = data.DraggedFromSlot->Id()});
        Log::Info("Return card from field in collection {0}", data.UnitBase);
    }
    UnitReceived.Raise(data.Unit);
}
