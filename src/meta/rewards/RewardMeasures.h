/*
 * Measures rewards by kind through two visitors, one giving a sort priority and the other a
 * quantity. Callers use the static functions, which pass a shared instance without state to
 * Accept, and the answer comes from the Visit method for the reward's own kind.
 */
#pragma once

#include "meta/rewards/Rewards.h"

/// A reward's place in a list: the lower comes first.
class RewardPriorityVisitor final : public IRewardVisitor<int> {
public:
    static const RewardPriorityVisitor Instance;

    static int PriorityOf(const IReward& reward) { return reward.Accept(Instance); }

    /// Rewards of equal priority keep their order.
    static void Sort(RewardList& rewards);

private:
    // Sorted, a list runs from seeds through leaders and cards, the kinds at 2, other units,
    // lootboxes and gold to team tokens.
    int VisitCurrencyGold(const RewardGold&) const override { return 10; }
    int VisitCurrencySeeds(const RewardSeeds&) const override { return 0; }
    int VisitUnclaimedLootbox(const UnclaimedRewardLootbox&) const override { return 5; }
    int VisitLootbox(const RewardLootbox&) const override { return 5; }
    int VisitUnit(const RewardUnit& reward) const override;
    int VisitAvatar(const RewardAvatar&) const override { return 2; }
    int VisitBanner(const RewardBanner&) const override { return 2; }
    int VisitTitle(const RewardTitle&) const override { return 2; }
    int VisitCard(const RewardCard&) const override { return 1; }
    int VisitTeamTokens(const RewardTeamTokens&) const override { return 15; }
    int VisitUnitCosmetic(const RewardUnitCosmetic&) const override { return 2; }
};

// How many of a thing a reward stands for: the amount for currencies and unclaimed lootboxes, the
// duplicates for units and cards, and 1 for the rest.
class RewardQuantityVisitor final : public IRewardVisitor<int> {
public:
    static const RewardQuantityVisitor Instance;

    static int QuantityOf(const IReward& reward) { return reward.Accept(Instance); }

private:
    int VisitCurrencyGold(const RewardGold& reward) const override { return reward.Amount; }
    int VisitCurrencySeeds(const RewardSeeds& reward) const override { return reward.Amount; }
    int VisitUnclaimedLootbox(const UnclaimedRewardLootbox& reward) const override { return reward.Amount; }
    // A granted lootbox is a single one, unlike the unclaimed kind, which carries a count.
    int VisitLootbox(const RewardLootbox&) const override { return 1; }
    int VisitUnit(const RewardUnit& reward) const override { return reward.Duplicates; }
    int VisitAvatar(const RewardAvatar&) const override { return 1; }
    int VisitBanner(const RewardBanner&) const override { return 1; }
    int VisitTitle(const RewardTitle&) const override { return 1; }
    int VisitCard(const RewardCard& reward) const override { return reward.Duplicates; }
    int VisitTeamTokens(const RewardTeamTokens& reward) const override { return reward.Amount; }
    int VisitUnitCosmetic(const RewardUnitCosmetic&) const override { return 1; }
};
