#pragma once

#include "battle/drag/Dragger.h"
#include "battle/drag/UnitDragData.h"
#include "model/TypedNodes.h"

/// Lets a card be dragged out of the hand.
class UICardDraggerView final : public Dragger<UnitDragData>, public ICardView {
public:
    static void Describe(TypeBuilder<UICardDraggerView>& type);

    void BindModel(const Ref<CollectionUnitModel>& cardModel) override;
    void UnbindModel() override;

    /// It forbids nothing: any change of it cancels the running drags.
    Handle<Board::ReceiverNode> DraggingEnabled;
    Handle<Nodes::CardSenderNode> Dragging;
    Handle<Nodes::CardSenderNode> DragCanceled;
    Handle<GameObject> Ghost;

private:
    void Awake() override;

    Drag DragStarted(const Engine::PointerEvent&) override;
    void DragWasReceived(const UnitDragData&, const Receiver& receiver) override;
    void DragWasCancelled(const UnitDragData&) override;

    void OnStateChanged(const Ref<CollectionUnitModel>&, CardState state);

    Ref<CollectionUnitModel> _card;
};
