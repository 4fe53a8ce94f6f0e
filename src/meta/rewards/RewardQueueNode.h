#pragma once

#include "board/Node.h"
#include "engine/tasks/Task.h"
#include "meta/rewards/Rewards.h"
#include "protocol/Forward.h"

#include <deque>

namespace Data {
class UnitCollectionData;
}

namespace Nodes {

/// Shows granted rewards one at a time. There is one queue for all scopes.
class RewardQueueNode final : public Board::Node {
public:
    using ClaimedRewards = List<Ref<Protocol::ClaimedReward>>;

    static constexpr int RewardsPortId = 0, SkipRewardPortId = 1, PlayAnimationPortId = 2,
                         TeamCompetitionIsActivePortId = 3, UnitCosmeticsPortId = 4;

    static void Describe(TypeBuilder<RewardQueueNode>& type);

    /// Units that the catalogue does not know are dropped, and so are the lootboxes that hold them.
    static RewardList SortedRewardsFromClaimed(const ClaimedRewards& claimedRewards, bool includeTeamTokens,
                                               const Data::UnitCollectionData& units,
                                               const Ref<UnitCosmetics>& playerUnitCosmetics);

    void PostInitialize() override;
    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope& scope, int port) override;

    /// Otherwise only a skip moves on.
    bool AutomaticallyPlayNextReward = false;
    int WaitTimeToNextRewardInSecond = 4;
    Handle<Data::UnitCollectionData> Units;

    Board::Output Reward;
    Board::Output RewardQueueIsEmpty;

private:
    void Enqueue(const Board::Scope& scope, const ClaimedRewards& claimedRewards);
    bool TryShowNextRewardFromQueue(const Board::Scope& scope);
    Task<> ShowRewardAsync(Board::Scope scope, Ref<IReward> reward, CancellationToken cancellationToken);
    CancellationToken CreateRewardSkipCancellationToken() { return _skip.emplace().Token(); }

    bool IsRewardOnShow() const { return _skip.has_value(); }

    std::deque<Ref<IReward>> _queue;
    bool _isPlaying = false;
    bool _isTeamCompetitionActive = false;
    Ref<UnitCosmetics> _playerUnitCosmetics;
    /// Ends the wait of the reward on show.
    std::optional<CancellationSource> _skip;
};

} // namespace Nodes
