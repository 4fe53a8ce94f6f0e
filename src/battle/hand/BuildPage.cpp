/*
 * Holds the cards of one page, lays out those not placed, and turns their state changes into
 * events for the owner. The state in the card model leads: most methods here just set it, and
 * ChangeCardState, subscribed in AddCard, shows the card, closes the gaps and raises the events.
 */
#include "battle/hand/BuildPage.h"

void BuildPage::AddCard(const Item& item) {
    _cardsInPage.push_back(item);
    item->SubscribeToCardEvents({this, &BuildPage::ChangeCardState});
}

void BuildPage::UnsubscribeFromCardsEvents() {
    for (const Item& item : _cardsInPage)
        item->UnsubscribeFromCardEvents({this, &BuildPage::ChangeCardState});
}

void BuildPage::ReturnCardToPool(ObjectPool<Item>& pool) {
    while (!_cardsInPage.empty()) {
        const Item item = _cardsInPage.back();
        _cardsInPage.pop_back();
        item->DisableCard();
        pool.Release(item);
    }
}

void BuildPage::EnablePage() {
    for (const Item& item : CardsInHand())
        item->EnableCard();
    _pageIsActive = true;
}

void BuildPage::DisablePage() {
    // First, because switching off a dragged card sends it back to the hand, where an active page would show it.
    _pageIsActive = false;
    for (const Item& item : List(_cardsInPage))
        item->DisableCard();
}

void BuildPage::PlaceCardsInArc() {
    const List<Item> cards = CardsInHand();
    const int count = cards.Count();
    for (int i = 0; i < count; ++i) {
        // For 3 cards the arc indices are 3, 2 and 1 of 5, from left to right, at 3/4, 1/2 and 1/4
        // of the length, with tilts of plus the angle, 0 and minus the angle. A lone card gets
        // 0.5, which avoids dividing by 0 and leaves it upright at the top.
        const float along = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
        // Two places more than cards: the steep ends of the arc stay free.
        cards[i]->SetPositionAndRotationCard(_arrangeObjectsOnArc.CalculateArcPosition(count - i, count + 2),
                                             _angleRotationCards * (1 - 2 * along));
    }
}

BuildPage::Item BuildPage::GetCollectionItemOnUnitModel(const UnitModel& unit) const {
    for (const Item& item : _cardsInPage)
        if (item->GetUnit()->Base() == unit.Base())
            return item;
    return nullptr;
}

void BuildPage::CardIsBack(const UnitModel& unit) {
    if (const Item item = GetCollectionItemOnUnitModel(unit))
        item->SetState(CardState::Default);
}

void BuildPage::TurnOffCards(const List<Protocol::UnitBase>& bases) {
    // CardsInHand returns a new list, so cards that become Placed do not disturb the loop.
    for (const Item& item : CardsInHand()) {
        if (bases.Contains(item->GetUnit()->Base())) {
            item->SetState(CardState::Placed);
            // ChangeCardState does not hide a card that becomes Placed, so it is done here.
            item->DisableCard();
        }
    }
}

void BuildPage::RecallCardsOtherThan(const List<Protocol::UnitBase>& bases, CardState state) {
    for (const Item& item : List(_cardsInPage)) {
        if (item->IsPlaced() && !bases.Contains(item->GetUnit()->Base())) {
            // Default comes first even for a card that is to be Locked: ChangeCardState shows a
            // card again on Default, and does nothing on Locked.
            item->SetState(CardState::Default);
            item->SetState(state);
        }
    }
}

List<BuildPage::Item> BuildPage::CardsInHand() const {
    List<Item> cards = _cardsInPage;
    cards.RemoveAll([](const Item& item) { return item->IsPlaced(); });
    return cards;
}

void BuildPage::SetCardsInHand(CardState state) {
    for (const Item& item : CardsInHand())
        item->SetState(state);
}

void BuildPage::ChangeCardState(const Ref<CollectionUnitModel>& card, CardState state) {
    switch (state) {
    case CardState::Default:
        // On a page out of view the card stays hidden until EnablePage, but the owner is still
        // told.
        if (_pageIsActive) {
            GetCollectionItemOnUnitModel(*card->Unit)->EnableCard();
            PlaceCardsInArc();
        }
        CardReturnedToHand.Raise();
        return IsCardMoving.Raise(false);
    case CardState::Moving:
        return IsCardMoving.Raise(true);
    case CardState::Placed:
        PlaceCardsInArc();
        CardIsPlacedOutHand.Raise();
        return IsCardMoving.Raise(false);
    case CardState::Locked:
    case CardState::Selected:
        return;
    }
}
