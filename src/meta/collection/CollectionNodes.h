#pragma once

#include "board/NodeBases.h"
#include "model/cards/CollectionUnitModel.h"
#include "protocol/records/Profile.h"

namespace Data {
class UnitCollectionData;
}

// Nodes about lists of cards.
namespace Nodes {

/// The first card of that base; empty when there is none.
Ref<CollectionUnitModel> TryFindInCollection(const CardList& cards, Protocol::UnitBase base);

/// Which badge a collection deserves; "new" goes before "upgradable".
class CollectionIndicatorNode final : public Board::ValueNode<Ref<CardList>, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<CollectionIndicatorNode>& type);

    Board::Output AtLeastOneIsNew, AtLeastOneIsUpgradable;

private:
    void OnValue(const Board::Scope& scope, const Ref<CardList>& cards) override;
};

/// Bosses go to neither list.
class UnitsSplitterByTypeNode final : public Board::ValueNode<Ref<CardList>, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<UnitsSplitterByTypeNode>& type);

    Board::Output Basic, Leaders;

private:
    void OnValue(const Board::Scope& scope, const Ref<CardList>& cards) override;
};

/// Keeps one card of a list selected, by its base, through new lists and steps in either direction.
class CollectionUnitSelectorNode final : public Board::ActionNode {
public:
    static constexpr int CollectionPort = 0, SelectPort = 1, NextPort = 2, PreviousPort = 3;

    static void Describe(TypeBuilder<CollectionUnitSelectorNode>& type);

    void Initialize() override;
    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;

    Board::Output CurrentUnit;

private:
    Ref<CollectionUnitModel> CurrentInCollection() const;
    void Select(const Ref<CollectionUnitModel>& card);
    void Step(int step);

    CardList _collection;
    Ref<CollectionUnitModel> _current;
};

/// A deck as cards without copies: its ten weakest ordinary units, its first four leaders, and the power of all.
class DeckNode final : public Board::ValueNode<Ref<Protocol::Deck>, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<DeckNode>& type);

    Handle<Data::UnitCollectionData> UnitCollection;
    Board::Output Units, Leaders, TotalPower, LastMatchTime;

private:
    void OnValue(const Board::Scope& scope, const Ref<Protocol::Deck>& deck) override;
};

} // namespace Nodes
