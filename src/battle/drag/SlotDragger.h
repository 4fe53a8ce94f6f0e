/*
 * Declares the drag source of a field slot, which is bound to one slot model at a time and
 * switched by a board node.
 */
#pragma once

#include "battle/drag/Dragger.h"
#include "battle/drag/UnitDragData.h"
#include "model/TypedNodes.h"

/// Lets one of the player's ordinary units be dragged out of its slot. The unit stays there until the drop.
class SlotDragger final : public Dragger<UnitDragData>, public ISlotView {
public:
    static void Describe(TypeBuilder<SlotDragger>& type);

    void BindModel(const Ref<SlotModel>& slotModel) override;
    void UnbindModel() override;

    Handle<GameObject> Ghost;
    Handle<Board::ReceiverNode> DraggingEnabled;
    Handle<Nodes::SlotSenderNode> DragCancelled;
    Handle<Nodes::SlotSenderNode> Dragging;

private:
    void Awake() override;
    void OnDestroy() override;

    Drag DragStarted(const Engine::PointerEvent&) override;
    void DragWasReceived(const UnitDragData&, const Receiver&) override;
    void DragWasCancelled(const UnitDragData&) override;

    bool HoldsMovableUnit() const;
    void Allow() { _draggingAllowed = true; }
    void Forbid();
    // Without this, a drop could still deliver a unit that the slot no longer holds.
    void OnUnitDetached(const Ref<SlotModel>&, SetupSource) { CancelAllActiveDrags(); }

    // False at first, so that no drag begins before DraggingEnabled has called Allow.
    bool _draggingAllowed = false;
    Ref<SlotModel> _slot;
};
