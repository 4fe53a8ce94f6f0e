#pragma once

#include "board/NodeBases.h"
#include "meta/rewards/Rewards.h"
#include "protocol/records/Rewards.h"

namespace Data {
class UnitCollectionData;
}

namespace Nodes {

/// Spreads what an offer contains into a sorted list of rewards. Every activation refills the same list.
class RewardContentNode final : public Board::ValueNode<Ref<Protocol::RewardContent>, Board::Mismatch::Ignore> {
public:
    static constexpr int RewardContentPort = 0;

    static void Describe(TypeBuilder<RewardContentNode>& type);

    /// The first reward of a kind; empty when there is none.
    template <class T>
    static Ref<T> FindReward(const RewardList& rewards) {
        for (const Ref<IReward>& reward : rewards)
            if (const Ref<T> found = reward.As<T>())
                return found;
        return nullptr;
    }

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;

    Handle<Data::UnitCollectionData> UnitCollectionData;

    Board::Output RewardContent;
    Board::Output PriorRewordItem;
    /// Only when above 1.
    Board::Output PriorRewardItemQuantity;
    Board::Output TeamTokens;
    Board::Output FirstUnit;
    Board::Output FirstAvatar;
    Board::Output FirstBanner;

private:
    void OnValue(const Board::Scope& scope, const Ref<Protocol::RewardContent>& content) override;
    RewardList Expand(const Protocol::RewardContent& content) const;

    Ref<RewardList> _rewards = MakeRef<RewardList>();
};

} // namespace Nodes
