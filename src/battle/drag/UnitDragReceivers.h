#pragma once

#include "battle/drag/DragReceiver.h"
#include "battle/drag/UnitDragData.h"
#include "model/TypedNodes.h"

/// Takes a card or a moved unit into one of the player's slots. It is shown there at once, before the server answers.
class SlotUnitDragReceiver final : public DragReceiver<UnitDragData>, public ISlotView {
public:
    static void Describe(TypeBuilder<SlotUnitDragReceiver>& type);

    void BindModel(const Ref<SlotModel>& slotModel) override { _slot = slotModel; }
    void UnbindModel() override { _slot = nullptr; }

    bool CanReceive(const UnitDragData& data) const override;
    void Receive(const UnitDragData& data) override;
    void DragOverEnter(const UnitDragData& data) override;
    void DragOverExit(const UnitDragData&) override;

    /// On in the slot's scope.
    Handle<Nodes::SlotSenderNode> HoveringUnitAbove;

private:
    Ref<SlotModel> _slot;
};

/// Takes a unit, or a card that was not played after all, back into the hand.
class UICardsDragReceiver final : public DragReceiver<UnitDragData> {
public:
    void Receive(const UnitDragData& data) override;

    Event<Ref<UnitModel>> UnitReceived;
};
