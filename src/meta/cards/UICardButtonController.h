/*
 * Joins pointer events to three board senders for the card last bound. Entering and pressing begin
 * a sender, leaving, releasing and disabling end one, and a click is sent from the release.
 */
#pragma once

#include "board/ScopedController.h"
#include "engine/input/PointerEvent.h"
#include "model/TypedNodes.h"

/// Tells the board when its card is hovered, held and clicked. Each sender is optional.
class UICardButtonController final : public Board::ScopedController,
                                     public Engine::IPointerDownHandler,
                                     public Engine::IPointerUpHandler,
                                     public Engine::IPointerExitHandler,
                                     public Engine::IPointerEnterHandler,
                                     public ICardView {
public:
    static void Describe(TypeBuilder<UICardButtonController>& type);

    void OnPointerDown(const Engine::PointerEvent&) override { Begin(Hold); }
    void OnPointerUp(const Engine::PointerEvent& event) override;
    // Leaving ends the hover only, so a hold goes on when the pointer slips off the card.
    void OnPointerExit(const Engine::PointerEvent&) override { End(Hover); }
    void OnPointerEnter(const Engine::PointerEvent&) override { Begin(Hover); }

    void BindModel(const Ref<CollectionUnitModel>& card) override { _card = card; }
    void UnbindModel() override { _card = nullptr; }

    Handle<Nodes::CardSenderNode> Click, Hover, Hold;

private:
    void OnDisable() override;

    void Begin(const Handle<Nodes::CardSenderNode>& sender);
    // Asks for no card, unlike Begin, so a sender can still be ended after the card was unbound.
    void End(const Handle<Nodes::CardSenderNode>& sender);

    Ref<CollectionUnitModel> _card;
};
