/*
 * Drags a card of the hand as a ghost, while the card itself waits out of sight in the state
 * Moving. A drop on a field slot makes it Placed and hides it, and a cancel returns it to Default.
 * Locking the card or binding another one ends a running drag by the cancel path.
 */
#include "battle/drag/UICardDraggerView.h"

#include "battle/drag/UIUnitItem.h"
#include "battle/drag/UnitDragReceivers.h"

using Board::Scope;

void UICardDraggerView::Describe(TypeBuilder<UICardDraggerView>& type) {
    type.Field("DraggingEnabled", &UICardDraggerView::DraggingEnabled).Required();
    type.Field("Dragging", &UICardDraggerView::Dragging).Required();
    type.Field("DragCanceled", &UICardDraggerView::DragCanceled).Required();
    type.Field("Ghost", &UICardDraggerView::Ghost);
}

void UICardDraggerView::Awake() {
    const Callback<> cancel(this, &UICardDraggerView::CancelAllActiveDrags);
    DraggingEnabled->Subscribe(Scope::Global, cancel, cancel);
}

void UICardDraggerView::BindModel(const Ref<CollectionUnitModel>& cardModel) {
    UnbindModel();
    _card = cardModel;
    _card->StateChanged.Subscribe({this, &UICardDraggerView::OnStateChanged});
}

void UICardDraggerView::UnbindModel() {
    // DragWasCancelled returns early without a card, so the cancel comes before _card is cleared.
    // The other way round, the card would stay Moving and the Dragging node active.
    CancelAllActiveDrags();
    if (const auto card = std::exchange(_card, nullptr))
        card->StateChanged.Unsubscribe({this, &UICardDraggerView::OnStateChanged});
}

void UICardDraggerView::OnStateChanged(const Ref<CollectionUnitModel>&, CardState state) {
    // Locked alone cancels; the Moving that DragStarted sets must not end the drag it belongs to.
    if (state == CardState::Locked)
        CancelAllActiveDrags();
}

auto UICardDraggerView::DragStarted(const Engine::PointerEvent&) -> Drag {
    const Ref<CollectionUnitModel> card = _card;
    if (!card || card->State() == CardState::Locked || !Ghost)
        return nullptr;
    const Handle<UIUnitItem> ghost = UIUnitItem::Spawn(Ghost);
    if (!ghost)
        return nullptr;

    Dragging->Activate(Scope::Global, card);
    ghost->Setup(card->Unit);
    // Switching the card off would end its drag, so it waits below the screen until the hand is laid out again.
    constexpr float OutOfSight = 1000;
    // A card at a height of 300 goes to -700.
    GetTransform().SetPosition(GetTransform().Position() - OutOfSight * Math::Up);
    card->SetState(CardState::Moving);
    return Carry(ghost->GetTransform(), {card->Unit, nullptr, UnitDragSource::Collection});
}

void UICardDraggerView::DragWasReceived(const UnitDragData&, const Receiver& receiver) {
    if (!_card)
        return;
    // Only a field slot uses the card up. After any other receiver, this method leaves the card's
    // state and object as they are.
    if (receiver.As<SlotUnitDragReceiver>()) {
        _card->SetState(CardState::Placed);
        // Switching the object off can bring on OnDisable, which cancels active drags. This one is
        // off the list by then, so it is not reported as cancelled too.
        GetGameObject().SetActive(false);
    }
    Dragging->Deactivate(Scope::Global);
}

void UICardDraggerView::DragWasCancelled(const UnitDragData&) {
    // A reference of its own, so that a listener that unbinds the view during SetState cannot take
    // the card away before DragCanceled gets it.
    const Ref<CollectionUnitModel> card = _card;
    if (!card)
        return;
    card->SetState(CardState::Default);
    Dragging->Deactivate(Scope::Global);
    DragCanceled->ActivateDeactivateInstant(Scope::Global, card);
}
