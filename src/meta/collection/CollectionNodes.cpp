/*
 * Holds the nodes that sort, select and summarise the cards of a collection or deck. The
 * indicator, splitter and deck nodes work on one value at a time and answer in its scope. The
 * selector keeps a copy of the collection and the current card between calls and reports globally.
 * OfType and TryFindInCollection are the shared helpers.
 */
#include "meta/collection/CollectionNodes.h"

#include "base/Numbers.h"
#include "model/units/UnitCollectionData.h"

namespace Nodes {

using Board::Scope;
using Protocol::UnitType;

namespace {

constexpr int MostDeckUnits = 10;
constexpr int MostDeckLeaders = 4;

// Filters a copy, so the caller's list stays whole and keeps its order.
Ref<CardList> OfType(const CardList& cards, UnitType type) {
    const auto matching = MakeRef<CardList>(cards);
    matching->RemoveAll([type](const Ref<CollectionUnitModel>& card) { return card->Unit->Type() != type; });
    return matching;
}

} // namespace

// Returns the first card with that base, or null if there is none.
Ref<CollectionUnitModel> TryFindInCollection(const CardList& cards, Protocol::UnitBase base) {
    for (const Ref<CollectionUnitModel>& card : cards)
        if (card->Base == base)
            return card;
    return nullptr;
}

void CollectionIndicatorNode::Describe(TypeBuilder<CollectionIndicatorNode>& type) {
    type.Field("AtLeastOneIsNew", &CollectionIndicatorNode::AtLeastOneIsNew);
    type.Field("AtLeastOneIsUpgradable", &CollectionIndicatorNode::AtLeastOneIsUpgradable);
}

void CollectionIndicatorNode::OnValue(const Scope& scope, const Ref<CardList>& cards) {
    const bool anyNew = std::ranges::any_of(*cards, &CollectionUnitModel::IsNew);
    const bool anyUpgradable = std::ranges::any_of(*cards, &CollectionUnitModel::CanBeUpgraded);
    AtLeastOneIsNew.SetActive(scope, anyNew);
    // New cards take precedence: with both kinds present, only AtLeastOneIsNew is on.
    AtLeastOneIsUpgradable.SetActive(scope, anyUpgradable && !anyNew);
}

void UnitsSplitterByTypeNode::Describe(TypeBuilder<UnitsSplitterByTypeNode>& type) {
    type.Field("Basic", &UnitsSplitterByTypeNode::Basic);
    type.Field("Leaders", &UnitsSplitterByTypeNode::Leaders);
}

void UnitsSplitterByTypeNode::OnValue(const Scope& scope, const Ref<CardList>& cards) {
    // Both lists are filtered before the first output is activated.
    const Ref<CardList> leaders = OfType(*cards, UnitType::LEADER);
    Basic.Activate(scope, OfType(*cards, UnitType::BASIC));
    Leaders.Activate(scope, leaders);
}

void CollectionUnitSelectorNode::Describe(TypeBuilder<CollectionUnitSelectorNode>& type) {
    type.Port("Collection", CollectionPort);
    type.Port("Select", SelectPort);
    type.Port("Next", NextPort);
    type.Port("Previous", PreviousPort);
    type.Field("CurrentUnit", &CollectionUnitSelectorNode::CurrentUnit);
}

void CollectionUnitSelectorNode::Initialize() {
    _collection.clear();
    _current = nullptr;
}

void CollectionUnitSelectorNode::OnPortActivated(const Scope&, int port, const Value& arg) {
    switch (port) {
    case CollectionPort:
        if (const auto cards = arg.TryGet<Ref<CardList>>()) {
            _collection = **cards;
            // Looks the current card up again, so that the outputs get its model from the new
            // collection. If it is no longer there, Select ignores the null and CurrentUnit is not
            // activated.
            Select(CurrentInCollection());
        }
        break;
    case SelectPort:
        Select(arg.TryGet<Ref<CollectionUnitModel>>().value_or(nullptr));
        break;
    case NextPort:
        Step(1);
        break;
    case PreviousPort:
        Step(-1);
        break;
    }
}

// Compares by Base and not by reference, because a new collection may hold other model objects for
// the same units.
Ref<CollectionUnitModel> CollectionUnitSelectorNode::CurrentInCollection() const {
    return _current ? TryFindInCollection(_collection, _current->Base) : nullptr;
}

void CollectionUnitSelectorNode::Select(const Ref<CollectionUnitModel>& card) {
    if (!card)
        return;
    _current = card;
    CurrentUnit.ActivateGlobal(card);
}

// Wraps around at both ends. With 5 cards, a step of -1 from index 0 gives (0 - 1 + 5) % 5 = 4,
// and a step of 1 from index 4 gives 0. Adding the count keeps the left side of % from being
// negative, and the count cannot be zero once a card was found.
void CollectionUnitSelectorNode::Step(int step) {
    if (const Ref<CollectionUnitModel> card = CurrentInCollection())
        Select(_collection[(_collection.IndexOf(card) + step + _collection.Count()) % _collection.Count()]);
}

void DeckNode::Describe(TypeBuilder<DeckNode>& type) {
    type.Field("UnitCollection", &DeckNode::UnitCollection).Required();
    type.Field("Units", &DeckNode::Units);
    type.Field("Leaders", &DeckNode::Leaders);
    type.Field("TotalPower", &DeckNode::TotalPower);
    type.Field("LastMatchTime", &DeckNode::LastMatchTime);
}

void DeckNode::OnValue(const Scope& scope, const Ref<Protocol::Deck>& deck) {
    CardList cards;
    // Summed in 64 bits so that large powers do not overflow on the way, and narrowed to int only
    // when sent. The sum covers all known units of the deck, including those that the limits below
    // leave out.
    std::int64_t power = 0;
    for (const Ref<Protocol::DeckUnit>& entry : *deck->units) {
        if (const Ref<UnitModel> unit = UnitCollection->TryGetById(entry->unit_id)) {
            power += unit->Power();
            cards.push_back(MakeRef<CollectionUnitModel>(unit));
        } else {
            Log::Warning(*this, "[{0}] Unexpected unit {1}", "DeckNode", *entry->unit_id);
        }
    }

    const Ref<CardList> units = OfType(cards, UnitType::BASIC);
    // Orders by rising power; being stable, it keeps units of equal power in deck order. Leaders
    // are not sorted.
    std::ranges::stable_sort(*units, {}, &CollectionUnitModel::Power);
    // The minimum makes sure that resize only shortens: a list of 3 stays at 3 and is not filled
    // up with null cards.
    units->resize(std::min(units->Count(), MostDeckUnits));
    const Ref<CardList> leaders = OfType(cards, UnitType::LEADER);
    leaders->resize(std::min(leaders->Count(), MostDeckLeaders));

    Units.Activate(scope, units);
    Leaders.Activate(scope, leaders);
    TotalPower.Activate(scope, Math::Saturate<int>(power));
    LastMatchTime.Activate(scope, deck->last_match_time);
}

} // namespace Nodes
