#pragma once

#include "board/NodeBases.h"
#include "meta/rewards/LootboxLooks.h"

#include <deque>

// Both nodes hold one reveal at a time, whatever the scope. A new lootbox starts it over.

namespace Nodes {

/// Steps through the looks of a granted lootbox, and then opens it.
class RewardLootboxNode final : public Board::Node {
public:
    static constexpr int LootboxPortId = 0, NextAppearancePortId = 1;

    static void Describe(TypeBuilder<RewardLootboxNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope& scope, int port) override;

    Handle<Data::LootboxAppearanceCollectionData> LootboxAppearanceCollectionData;

    Board::Output LootboxAppearance;
    Board::Output Name;
    /// Goes off with the second look, and not with the lootbox.
    Board::Output FirstAppearance;
    Board::Output UpgradeCountLeft;
    Board::Output UpgradeAnimationTrigger;
    Board::Output AppearanceSound;
    Board::Output OpenLootbox;
    Board::Output OpeningSound;
    Board::Output UnitInfo;
    Board::Output UnitCount;
    /// On with the unit when the player had no copy of it, as a card reward's `IsNewUnit` is.
    Board::Output IsNewUnit;

private:
    void Begin(const Board::Scope& scope, const Ref<RewardLootbox>& reward);
    void Advance(const Board::Scope& scope);
    void ShowNextLook(const Board::Scope& scope);
    void Open(const Board::Scope& scope);
    void Hide(const Board::Scope& scope);

    std::deque<LootboxLook> _looks;
    bool _hasLootbox = false;
    bool _firstAppearance = false;
    Handle<HVUtils::Sounds::SoundAsset> _openingSound;
    Ref<RewardLootbox> _reward;
};

/// The same steps for a bare list of appearances. All outputs but `FirstAppearanceIsActive` are pulses.
class LootboxUpgradeNode final : public Board::ActionNode {
public:
    static constexpr int LootboxAppearancesPortId = 0, UpgradeTriggerPortId = 1;

    static void Describe(TypeBuilder<LootboxUpgradeNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;

    Handle<Data::LootboxAppearanceCollectionData> LootboxAppearanceCollectionData;

    Board::Output LootboxAppearanceData;
    Board::Output Upgrade;
    Board::Output Emergence;
    Board::Output Open;
    Board::Output UpgradeCountLeft;
    Board::Output FirstAppearanceIsActive;

private:
    void Begin(const Board::Scope& scope, const LootboxAppearances& appearances);
    void Advance(const Board::Scope& scope);
    void ShowNextLook(const Board::Scope& scope, Board::Output& occasion);

    std::deque<LootboxLook> _looks;
    bool _isOpening = false;
};

} // namespace Nodes
