#pragma once

#include "model/field/SlotModel.h"

/// `Collection` is a card of the hand.
NAMED_ENUM(UnitDragSource, Field, Collection);

struct UnitDragData {
    UnitDragData(Ref<UnitModel> unit, Ref<SlotModel> draggedFromSlot, UnitDragSource dragSource)
        : UnitBase(unit->Base()), DraggedFromSlot(std::move(draggedFromSlot)), Source(dragSource),
          Unit(std::move(unit)) {}

    Protocol::UnitBase UnitBase;
    /// Empty for a card.
    Ref<SlotModel> DraggedFromSlot;
    UnitDragSource Source;
    Ref<UnitModel> Unit;
};
