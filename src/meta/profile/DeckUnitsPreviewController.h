#pragma once

#include "board/ScopedController.h"
#include "meta/collection/BorrowedUnit.h"
#include "meta/profile/DeckNodes.h"
#include "model/catalogues/Fields.h"

namespace Nodes {

/// Stands a deck's units in a centred row, in the order of their slots on the field.
class DeckUnitsPreviewController final : public Board::ReceiverController<DeckCardsReceiver> {
public:
    static void Describe(TypeBuilder<DeckUnitsPreviewController>& type);

    void Setup(const List<DeckCardModel>& deckCards);
    void Clear();

    /// Told of the ordinary units that were placed.
    Handle<DeckUnitObjectListSender> Sender;
    Handle<Data::UnitCollectionData> Units;
    Handle<Data::FieldCollectionData> Fields;
    List<Handle<Transform>> UnitPreviewLocations, LeaderPreviewLocations;

private:
    struct UnitInSlot {
        Ref<UnitModel> Unit;
        Ref<Protocol::SlotMeta> Slot;
    };

    void OnSet(const Ref<List<DeckCardModel>>& deckCards) override { Setup(*deckCards); }
    void OnReset() override { Clear(); }
    void OnDisable() override;

    /// Returns those that it placed: units beyond the last location are not shown.
    List<DeckUnitObject> SetupUnits(const List<DeckCardModel>& cards, Protocol::UnitType unitType,
                                    const List<Handle<Transform>>& locations);
    List<UnitInSlot> ToUnitInSlots(const List<DeckCardModel>& cards) const;
    Ref<Protocol::SlotMeta> TryFindSlotInAnyFieldById(Protocol::SlotMetaId slotMetaId) const;

    List<BorrowedUnit> _placed;
};

} // namespace Nodes
