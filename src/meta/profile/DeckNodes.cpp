/*
 * Turns a profile's deck into cards to show, and a placed unit into outputs that a marker can use.
 * ProfileDeckCardsNode keeps the latest deck and the latest collection, which may arrive in either
 * order, and rebuilds its list whenever one of them changes. DeckUnitObjectNode takes a single
 * placed unit apart and finds a point on it to follow.
 */
#include "meta/profile/DeckNodes.h"

#include "meta/collection/CollectionNodes.h"
#include "meta/profile/FollowTargets.h"
#include "model/units/UnitCollectionData.h"

namespace Nodes {

namespace {

// The head hint wins when an object has both. Null means that it has neither, which leaves the
// FollowTarget output off.
Ref<IFollowTarget> FollowTargetOf(const GameObject& unitObject) {
    if (const auto head = unitObject.GetComponent<IUnitHeadPositionHint>())
        return MakeRef<UnitHeadFollowTarget>(head);
    if (const auto body = unitObject.GetComponent<IUnitBodyCenterPositionHint>())
        return MakeRef<UnitBodyFollowTarget>(body);
    return nullptr;
}

} // namespace

void ProfileDeckCardsNode::Describe(TypeBuilder<ProfileDeckCardsNode>& type) {
    type.Port("Profile", ProfilePort);
    type.Port("Collection", CollectionPort);
    type.Field("Units", &ProfileDeckCardsNode::Units).Required();
    type.Field("DeckCards", &ProfileDeckCardsNode::DeckCards);
}

void ProfileDeckCardsNode::OnPortActivated(const Board::Scope&, int port, const Value& arg) {
    if (port == CollectionPort)
        OnCardCollectionValueChanged(arg.Get<Ref<CardList>>());
    else if (const auto profile = arg.TryGet<Ref<Protocol::PublicProfile>>(); profile && port == ProfilePort)
        SetDeck((*profile)->deck);
}

void ProfileDeckCardsNode::OnPortDeactivated(const Board::Scope&, int port) {
    if (port == CollectionPort)
        OnCardCollectionValueChanged(nullptr);
    else if (port == ProfilePort)
        SetDeck(nullptr);
}

void ProfileDeckCardsNode::OnCardCollectionValueChanged(const Ref<CardList>& collection) {
    _collection = collection;
    Recompute();
}

void ProfileDeckCardsNode::SetDeck(const Ref<Protocol::Deck>& deck) {
    _deck = deck;
    Recompute();
}

// Without a deck the output is off. With a deck but no collection it is on and carries an empty
// list.
void ProfileDeckCardsNode::Recompute() {
    if (!_deck)
        return DeckCards.DeactivateGlobal();
    // The list is emptied and refilled in place, so anyone who kept the reference sees the new
    // contents too.
    _result->clear();
    for (const Ref<Protocol::DeckUnit>& entry : *_deck->units) {
        const Ref<UnitModel> unit = Units->TryGetById(entry->unit_id);
        // Units that the catalogue does not know are skipped, not treated as an error.
        if (!unit || !_collection)
            continue;
        // Looked up by the unit's Base(), while the slot comes from the deck entry. With three
        // deck units of which the second has no card, the list holds the first and third, each
        // with its own slot.
        if (const Ref<CollectionUnitModel> card = TryFindInCollection(*_collection, unit->Base()))
            _result->push_back({card, entry->slot_id});
    }
    DeckCards.ActivateGlobal(_result);
}

void DeckUnitObjectNode::Describe(TypeBuilder<DeckUnitObjectNode>& type) {
    type.Field("UnitId", &DeckUnitObjectNode::UnitId);
    type.Field("GameObject", &DeckUnitObjectNode::GameObject);
    type.Field("FollowTarget", &DeckUnitObjectNode::FollowTarget);
}

void DeckUnitObjectNode::OnValue(const Board::Scope& scope, const DeckUnitObject& placed) {
    UnitId.Activate(scope, placed.Unit);
    GameObject.Activate(scope, placed.Instance);
    // Instance has to be set here. DeckUnitsPreviewController keeps to this by listing only units
    // that got an object.
    FollowTarget.SetIfPresent(scope, FollowTargetOf(*placed.Instance));
}

} // namespace Nodes
