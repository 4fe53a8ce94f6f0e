#pragma once

#include "battle/hand/ArrangeObjectsOnArc.h"
#include "battle/hand/BuildCollectionItem.h"
#include "engine/scene/ObjectPool.h"

/// One fan of cards. It follows their states, and closes the gaps that placed cards leave.
class BuildPage final : public Trackable {
public:
    using Item = Ref<BuildCollectionItem>;

    /// `angleRotationCards` is the tilt of the outermost cards, in degrees.
    BuildPage(const ArrangeObjectsOnArc& arc, float angleRotationCards)
        : _arrangeObjectsOnArc(arc), _angleRotationCards(angleRotationCards) {}

    void AddCard(const Item& item);
    int GetNumberCardsPerPage() const { return _cardsInPage.Count(); }
    void UnsubscribeFromCardsEvents();
    void ReturnCardToPool(ObjectPool<Item>& pool);

    void EnablePage();
    void DisablePage();
    void PlaceCardsInArc();

    /// As of the last `UpdatePageState`.
    bool PageIsEmpty() const { return _numberActiveCards == 0; }
    void UpdatePageState() { _numberActiveCards = CardsInHand().Count(); }

    /// The first card of the unit's base; empty when there is none.
    Item GetCollectionItemOnUnitModel(const UnitModel& unit) const;
    void CardIsBack(const UnitModel& unit);

    /// Puts away the cards of these bases.
    void TurnOffCards(const List<Protocol::UnitBase>& bases);
    /// Brings back, in the given state, each placed card that is of none of these bases.
    void RecallCardsOtherThan(const List<Protocol::UnitBase>& bases, CardState state);

    void LockUpCards() { SetCardsInHand(CardState::Locked); }
    void UnlockUpCards() { SetCardsInHand(CardState::Default); }

    Event<bool> IsCardMoving;
    Event<> CardIsPlacedOutHand;
    Event<> CardReturnedToHand;

private:
    /// Those that are not placed.
    List<Item> CardsInHand() const;
    void SetCardsInHand(CardState state);
    void ChangeCardState(const Ref<CollectionUnitModel>& card, CardState state);

    List<Item> _cardsInPage;
    ArrangeObjectsOnArc _arrangeObjectsOnArc;
    float _angleRotationCards;
    int _numberActiveCards = 0;
    bool _pageIsActive = false;
};
