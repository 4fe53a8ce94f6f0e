#pragma once

#include "board/NodeBases.h"
#include "meta/rewards/RewardSelectors.h"

// Nodes that turn one reward into what a screen binds to.

namespace Nodes {

/// Tells the kinds of reward apart, each with its value.
class RewardNode final : public Board::ValueNode<Value> {
public:
    static void Describe(TypeBuilder<RewardNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;

    /// Gold.
    Board::Output RewardCurrency;
    /// Seeds.
    Board::Output RewardPremiumCurrency;
    Board::Output RewardLootbox;
    Board::Output RewardCard;
    Board::Output IsNewUnit;
    Board::Output RewardUnit;
    Board::Output RewardAvatar;
    Board::Output RewardBanner;
    Board::Output RewardTitle;
    Board::Output RewardTeamTokens;
    Board::Output UnitCosmetic;
    /// Nor a card or a unit.
    Board::Output NotARewardTeamTokensOrLootbox;
    Board::Output RewardQuantity;

private:
    void OnValue(const Board::Scope& scope, const Value& value) override;
    void ActivateAmount(const Board::Scope& scope, Board::Output& currency, int amount);
};

/// What any reward is shown with.
class RewardItemNode final : public Board::ValueNode<Ref<IReward>, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<RewardItemNode>& type);

    RewardNameSelector NameSelector;
    RewardPrefabSelector PrefabSelector;
    RewardSpriteSelector SpriteSelector;

    Board::Output Name;
    Board::Output Image;
    Board::Output Quantity;
    Board::Output Prefab;
    Board::Output Title;
    Board::Output Card;

private:
    void OnValue(const Board::Scope& scope, const Ref<IReward>& reward) override;
};

/// The template of the final look of a `Protocol::LootboxReward` or an `UnclaimedRewardLootbox`.
class RewardLootboxPrefabNode final : public Board::ValueNode<Value> {
public:
    static void Describe(TypeBuilder<RewardLootboxPrefabNode>& type);

    Handle<Data::LootboxAppearanceCollectionData> Appearances;
    Handle<Data::LootboxCollectionData> Lootboxes;

    Board::Output Prefab;

private:
    void OnValue(const Board::Scope& scope, const Value& lootbox) override;
    Handle<Data::LootboxAppearanceData> FindLook(const Value& lootbox) const;
};

/// A state that this client does not know counts as claimed.
class RewardStateNode final : public Board::ValueNode<Protocol::RewardState, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<RewardStateNode>& type);

    Board::Output CanBeClaimed;
    Board::Output IsClaimed;
    Board::Output IsLocked;

private:
    void OnValue(const Board::Scope& scope, const Protocol::RewardState& state) override;
};

class PlayUnitRewardSoundNode final : public Board::ValueNode<Ref<UnitModel>, Board::Mismatch::Ignore> {
    void OnValue(const Board::Scope& scope, const Ref<UnitModel>& unit) override;
};

} // namespace Nodes
