#pragma once

#include "board/NodeBases.h"
#include "model/cards/CollectionUnitModel.h"
#include "protocol/Forward.h"

namespace Data {
class UnitCollectionData;
}

// Nodes about one card.
namespace Nodes {

/// Ignores whatever is not a card.
using CardInputNode = Board::ValueNode<Ref<CollectionUnitModel>, Board::Mismatch::Ignore>;

class CardNode final : public Board::ValueNode<Ref<CollectionUnitModel>> {
public:
    static void Describe(TypeBuilder<CardNode>& type);

    Board::Output Unit, Base;

private:
    void OnValue(const Board::Scope& scope, const Ref<CollectionUnitModel>& card) override;
};

/// Marks a card whose highest tier holds exactly one copy: the tier that an upgrade has just reached.
class CardIsNewTierNode final : public CardInputNode {
public:
    static void Describe(TypeBuilder<CardIsNewTierNode>& type);

    Board::Output SilverTier, GoldTier, DiamondTier;

private:
    void OnValue(const Board::Scope& scope, const Ref<CollectionUnitModel>& card) override;
};

class CardUpgradeAvailableNode final : public CardInputNode {
public:
    static void Describe(TypeBuilder<CardUpgradeAvailableNode>& type);

    Board::Output UpgradeAvailable;

private:
    void OnValue(const Board::Scope& scope, const Ref<CollectionUnitModel>& card) override {
        UpgradeAvailable.SetActive(scope, card->CanBeUpgraded());
    }
};

class CardSetSeenFlagNode final : public Board::ValueNode<Ref<CollectionUnitModel>> {
    void OnValue(const Board::Scope&, const Ref<CollectionUnitModel>& card) override { card->SetSeenFlag(); }
};

/// The card's copies per tier.
class UnitDuplicatesNode final : public CardInputNode {
public:
    static void Describe(TypeBuilder<UnitDuplicatesNode>& type);

    Board::Output Bronze, Silver, Gold, Diamond;

private:
    void OnValue(const Board::Scope& scope, const Ref<CollectionUnitModel>& card) override;
};

/// Makes a card of the server's record. A record that the catalogue has no unit for changes nothing.
class CardToModelNode final : public Board::ValueNode<Ref<Protocol::CollectionUnit>, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<CardToModelNode>& type);

    void Initialize() override;

    Handle<Data::UnitCollectionData> UnitCollection;
    bool UsePlayerCosmetics = false;
    Board::Output Model;

private:
    void OnValue(const Board::Scope& scope, const Ref<Protocol::CollectionUnit>& record) override;
    void OnCosmeticsStatus(const Ref<Protocol::S2CUnitCosmeticsStatus>& status);
    void OnProfile(const Ref<Protocol::S2CProfile>& message);

    UnitCosmetics _playerCosmetics;
};

} // namespace Nodes
