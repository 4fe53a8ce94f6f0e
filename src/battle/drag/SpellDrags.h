#pragma once

#include "battle/drag/DragReceiver.h"
#include "battle/drag/Dragger.h"
#include "board/nodes/Senders.h"
#include "model/field/BattleTypes.h"

struct SpellDragData {
    /// The slot whose unit casts.
    Ref<SlotModel> SourceSlot;
};

/// Lets a ready spell be dragged off its button. The slot is aiming for as long as the drag lasts.
class UIUnitSpellDragger final : public Dragger<SpellDragData>, public ISlotView {
public:
    static void Describe(TypeBuilder<UIUnitSpellDragger>& type);

    void BindModel(const Ref<SlotModel>& slotModel) override { _slotModel = slotModel; }
    void UnbindModel() override;

    /// The ghost's template.
    Handle<GameObject> DraggedItem;
    Handle<Board::SenderNode> DragCompletedWithLeaderSpellReceiver;
    Handle<Board::SenderNode> DragCompletedWithOtherSpellReceiver;

private:
    Drag DragStarted(const Engine::PointerEvent&) override;
    void DragWasReceived(const SpellDragData&, const Receiver& receiver) override;
    void DragWasCancelled(const SpellDragData&) override;

    Ref<SlotModel> _slotModel;
};

/// Casts a dropped spell at its slot, if the spell can target that.
class SlotSpellDragReceiver final : public DragReceiver<SpellDragData>, public ISlotView {
public:
    void BindModel(const Ref<SlotModel>& slotModel) override { _slot = slotModel; }
    void UnbindModel() override { _slot = nullptr; }

    bool CanReceive(const SpellDragData& data) const override;
    void Receive(const SpellDragData& data) override;
    void DragOverEnter(const SpellDragData&) override;
    void DragOverExit(const SpellDragData&) override;

private:
    Ref<SlotModel> _slot;
};

/// Feeds a spell that is dropped on the leader's button to the leader. The button's view binds it.
class UILeaderSpellDragReceiver final : public DragReceiver<SpellDragData> {
public:
    void BindModel(const Ref<SlotModel>& slotModel) { _slot = slotModel; }
    void UnbindModel() { _slot = nullptr; }

    bool CanReceive(const SpellDragData&) const override { return static_cast<bool>(_slot); }
    void Receive(const SpellDragData& data) override;

private:
    Ref<SlotModel> _slot;
};
