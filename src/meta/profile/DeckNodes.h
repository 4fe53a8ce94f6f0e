#pragma once

#include "board/nodes/Receivers.h"
#include "board/nodes/Senders.h"
#include "model/cards/CollectionUnitModel.h"
#include "protocol/records/Profile.h"

namespace Data {
class UnitCollectionData;
}

/// A card of a deck, and the slot that it stands on.
struct DeckCardModel {
    Ref<CollectionUnitModel> Card;
    Protocol::SlotMetaId SlotId{};

    bool operator==(const DeckCardModel&) const = default;
};

/// A unit of a deck preview, and the pooled object that shows it.
struct DeckUnitObject {
    Ref<UnitModel> Unit;
    Handle<GameObject> Instance;

    bool operator==(const DeckUnitObject&) const = default;
};

namespace Nodes {

class DeckCardsReceiver final : public Board::BaseReceiverNode<Ref<List<DeckCardModel>>> {};
class DeckUnitObjectListSender final : public Board::BaseSenderNode<Ref<List<DeckUnitObject>>> {};

/// Pairs the units of a profile's deck with the cards of a collection, globally. A unit without a card is left out.
class ProfileDeckCardsNode final : public Board::Node {
public:
    static constexpr int ProfilePort = 0, CollectionPort = 1;

    static void Describe(TypeBuilder<ProfileDeckCardsNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope& scope, int port) override;

    void OnCardCollectionValueChanged(const Ref<CardList>& collection);

    Handle<Data::UnitCollectionData> Units;
    /// Always the same list.
    Board::Output DeckCards;

private:
    void SetDeck(const Ref<Protocol::Deck>& deck);
    void Recompute();

    Ref<Protocol::Deck> _deck;
    Ref<CardList> _collection;
    Ref<List<DeckCardModel>> _result = MakeRef<List<DeckCardModel>>();
};

class DeckUnitObjectNode final : public Board::ValueNode<DeckUnitObject, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<DeckUnitObjectNode>& type);

    /// Carries the unit's model, in spite of its name.
    Board::Output UnitId;
    Board::Output GameObject;
    /// The head, or else the body; off for an object that hints at neither.
    Board::Output FollowTarget;

private:
    void OnValue(const Board::Scope& scope, const DeckUnitObject& placed) override;
};

} // namespace Nodes
