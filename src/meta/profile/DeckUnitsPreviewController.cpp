/*
 * Shows a deck as rows of borrowed unit objects. Setup first clears the old row, then places basic
 * units and leaders on their separate locations, and tells the Sender about the basic ones. Each
 * row is built by finding the slot of every card, filtering by type, sorting by slot position and
 * centring on the locations. All borrowed objects are kept in _placed, from which Clear gives them
 * back.
 */
#include "meta/profile/DeckUnitsPreviewController.h"

namespace Nodes {

using Protocol::UnitType;

void DeckUnitsPreviewController::Describe(TypeBuilder<DeckUnitsPreviewController>& type) {
    type.Base<ReceiverController>();
    type.Field("Sender", &DeckUnitsPreviewController::Sender);
    type.Field("Units", &DeckUnitsPreviewController::Units).Required();
    type.Field("Fields", &DeckUnitsPreviewController::Fields).Required();
    type.Field("UnitPreviewLocations", &DeckUnitsPreviewController::UnitPreviewLocations);
    type.Field("LeaderPreviewLocations", &DeckUnitsPreviewController::LeaderPreviewLocations);
}

void DeckUnitsPreviewController::OnDisable() {
    // Unsubscribing comes first, so that no new deck can borrow objects after the row is cleared.
    Unsubscribe();
    Clear();
}

void DeckUnitsPreviewController::Setup(const List<DeckCardModel>& deckCards) {
    // Gives back the old objects before new ones are taken; otherwise both decks would stand there
    // together.
    Clear();
    const List<DeckUnitObject> units = SetupUnits(deckCards, UnitType::BASIC, UnitPreviewLocations);
    // The result is dropped on purpose of the flow: leaders are shown but not sent on.
    SetupUnits(deckCards, UnitType::LEADER, LeaderPreviewLocations);
    if (Sender)
        Sender->Activate(GetScope(), MakeRef<List<DeckUnitObject>>(units));
}

void DeckUnitsPreviewController::Clear() {
    // The member is emptied before the objects go back, so a second Clear finds nothing to return.
    for (BorrowedUnit& unit : std::exchange(_placed, {}))
        unit.GiveBack();
    if (Sender)
        Sender->Deactivate(GetScope());
}

List<DeckUnitObject> DeckUnitsPreviewController::SetupUnits(const List<DeckCardModel>& cards, UnitType unitType,
                                                            const List<Handle<Transform>>& locations) {
    List<UnitInSlot> row = ToUnitInSlots(cards);
    row.RemoveAll([unitType](const UnitInSlot& entry) { return entry.Unit->Type() != unitType; });
    // Sorts by y upwards and, within one y, by x downwards, as a and b are swapped in the second
    // place. Slots (x, y) of (0, 0), (2, 0) and (1, 1) come out as (2, 0), (0, 0), (1, 1). Cards
    // on equal positions keep their deck order.
    std::ranges::stable_sort(row, [](const UnitInSlot& a, const UnitInSlot& b) {
        return std::tie(a.Slot->position_y, b.Slot->position_x) < std::tie(b.Slot->position_y, a.Slot->position_x);
    });

    const int count = std::min(row.Count(), locations.Count());
    // Centres the row, with an odd spare location left at the front. Five locations and two units
    // give (5 - 2 + 1) / 2 = 2, so locations 2 and 3 are used; a full row starts at 0.
    const int first = (locations.Count() - count + 1) / 2;
    List<DeckUnitObject> placed;
    for (int i = 0; i < count; ++i) {
        const Handle<GameObject> object = _placed.emplace_back().Take(Units, *row[i].Unit);
        // A unit without an object leaves its location empty; the others do not move up.
        if (!object)
            continue;
        Transform& place = object->GetTransform();
        // The parent is set before the local position, which is relative to it. A pooled object
        // may still have the pose of its last use.
        place.SetParent(locations[first + i], false);
        place.SetLocalPosition(Vec3(0));
        place.SetRotation(Math::Euler({0, 90, 0}));
        placed.push_back({row[i].Unit, object});
    }
    return placed;
}

// Cards whose slot is in no field are dropped here and so take no place in the row.
auto DeckUnitsPreviewController::ToUnitInSlots(const List<DeckCardModel>& cards) const -> List<UnitInSlot> {
    List<UnitInSlot> units;
    for (const DeckCardModel& card : cards)
        if (const Ref<Protocol::SlotMeta> slot = TryFindSlotInAnyFieldById(card.SlotId))
            units.push_back({card.Card->Unit, slot});
    return units;
}

// Searches the fields in order and returns the first match, passing over empty handles and fields
// without slots.
Ref<Protocol::SlotMeta> DeckUnitsPreviewController::TryFindSlotInAnyFieldById(Protocol::SlotMetaId slotMetaId) const {
    for (const Handle<Data::FieldData>& field : Fields->Items)
        if (field && field->Slots())
            for (const Ref<Protocol::SlotMeta>& slot : *field->Slots())
                if (slot->id == slotMetaId)
                    return slot;
    return nullptr;
}

} // namespace Nodes
