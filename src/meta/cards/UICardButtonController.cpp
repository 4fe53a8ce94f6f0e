/*
 * Passes a card's pointer events on to board senders: hover and hold are begun and ended, a click
 * is sent at once on release.
 */
#include "meta/cards/UICardButtonController.h"

void UICardButtonController::Describe(TypeBuilder<UICardButtonController>& type) {
    type.Field("Click", &UICardButtonController::Click);
    type.Field("Hover", &UICardButtonController::Hover);
    type.Field("Hold", &UICardButtonController::Hold);
}

void UICardButtonController::OnPointerUp(const Engine::PointerEvent& event) {
    // Ending the hold may set off nodes that unbind this view, so the card is kept here for the
    // click.
    const Ref<CollectionUnitModel> card = _card;
    if (!card)
        return;
    End(Hold);
    // A list that starts to scroll takes the press away, which is no click.
    if (Click && event.EligibleForClick)
        Click->ActivateDeactivateInstant(GetScope(), card);
}

void UICardButtonController::OnDisable() {
    End(Hold);
    End(Hover);
}

void UICardButtonController::Begin(const Handle<Nodes::CardSenderNode>& sender) {
    if (sender && _card)
        sender->Activate(GetScope(), _card);
}

void UICardButtonController::End(const Handle<Nodes::CardSenderNode>& sender) {
    if (sender)
        sender->Deactivate(GetScope());
}
