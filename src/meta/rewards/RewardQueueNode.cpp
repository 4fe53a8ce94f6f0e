/*
 * Turns batches of claimed rewards into single rewards and shows them one after another. A batch
 * from the Rewards port is flattened, sorted and put behind the rewards that already wait.
 * ShowRewardAsync activates one reward, waits for the time or a skip, and calls
 * TryShowNextRewardFromQueue, which starts the next such task until the queue runs dry. _queue
 * holds only the rewards still waiting, while _skip stays set as long as this chain runs and so
 * keeps a second one from starting.
 */
#include "meta/rewards/RewardQueueNode.h"

#include "meta/rewards/RewardMeasures.h"
#include "model/units/UnitCollectionData.h"
#include "protocol/records/Rewards.h"

namespace Nodes {

void RewardQueueNode::Describe(TypeBuilder<RewardQueueNode>& type) {
    type.Port("Rewards", RewardsPortId);
    type.Port("SkipReward", SkipRewardPortId);
    type.Port("PlayAnimation", PlayAnimationPortId);
    type.Port("TeamCompetitionIsActive", TeamCompetitionIsActivePortId);
    type.Port("UnitCosmetics", UnitCosmeticsPortId);
    type.Field("Units", &RewardQueueNode::Units).Required();
    type.Field("AutomaticallyPlayNextReward", &RewardQueueNode::AutomaticallyPlayNextReward);
    type.Field("WaitTimeToNextRewardInSecond", &RewardQueueNode::WaitTimeToNextRewardInSecond);
    type.Field("Reward", &RewardQueueNode::Reward);
    type.Field("RewardQueueIsEmpty", &RewardQueueNode::RewardQueueIsEmpty);
}

// Sorts once at the end, so the rewards of all claims in the list are ordered together, not claim
// by claim. The player's cosmetics may be null; they are copied and extended locally, so the
// caller's list does not change.
RewardList RewardQueueNode::SortedRewardsFromClaimed(const ClaimedRewards& claimedRewards, bool includeTeamTokens,
                                                     const Data::UnitCollectionData& units,
                                                     const Ref<UnitCosmetics>& playerUnitCosmetics) {
    UnitCosmetics cosmetics = playerUnitCosmetics ? *playerUnitCosmetics : UnitCosmetics();
    RewardList rewards;
    for (const auto& claimed : claimedRewards) {
        if (!claimed)
            continue;
        AppendAmount<RewardGold>(rewards, claimed->added_gold);
        AppendAmount<RewardSeeds>(rewards, claimed->added_seeds);
        if (includeTeamTokens)
            AppendAmount<RewardTeamTokens>(rewards, claimed->added_team_tokens);

        for (const auto& lootbox : *claimed->new_lootboxes) {
            const Protocol::ClaimedRewardUnit& unit = *lootbox->unit;
            if (const auto model = units.TryGetWithCosmetics(unit.base, cosmetics))
                rewards.push_back(MakeRef<RewardLootbox>(*lootbox->appearances,
                                                         RewardUnit(unit.is_new_for_player, model, unit.duplicates)));
        }

        // Added before new_units are looked up, so a unit granted together with a cosmetic is
        // resolved with it, and so are the units of later claims in the list.
        cosmetics.insert(cosmetics.end(), claimed->new_cosmetics->begin(), claimed->new_cosmetics->end());
        AppendEach<RewardUnitCosmetic>(rewards, *claimed->new_cosmetics);

        for (const auto& unit : *claimed->new_units)
            if (const auto model = units.TryGetWithCosmetics(unit->base, cosmetics))
                rewards.push_back(MakeRef<RewardCard>(unit->is_new_for_player, unit->duplicates,
                                                      MakeRef<CollectionUnitModel>(model)));

        AppendEach<RewardAvatar>(rewards, *claimed->new_avatars);
        AppendEach<RewardBanner>(rewards, *claimed->new_banners);
        AppendEach<RewardTitle>(rewards, *claimed->new_titles);
    }
    RewardPriorityVisitor::Sort(rewards);
    return rewards;
}

void RewardQueueNode::PostInitialize() {
    _queue.clear();
    RewardQueueIsEmpty.ActivateGlobal();
}

void RewardQueueNode::OnPortActivated(const Board::Scope& scope, int port, const Value& arg) {
    switch (port) {
    case RewardsPortId:
        if (const auto claimedRewards = arg.TryGet<Ref<ClaimedRewards>>())
            Enqueue(scope, **claimedRewards);
        break;
    case SkipRewardPortId:
        Log::Info("[RewardQueueNode] Reward animation skip requested");
        // With nothing on show there is no source to cancel, so the request is dropped and not
        // kept for the next reward.
        if (_skip)
            _skip->Cancel();
        break;
    case PlayAnimationPortId:
        // Only the step from false to true can start the show here. The flag is set even when the
        // queue is empty, and Enqueue then starts the show once rewards arrive.
        if (!std::exchange(_isPlaying, true) && !_queue.empty() && !IsRewardOnShow())
            TryShowNextRewardFromQueue(scope);
        break;
    case TeamCompetitionIsActivePortId:
        // Read when a batch is queued, so a later change does not touch the team tokens that
        // already wait.
        _isTeamCompetitionActive = true;
        break;
    case UnitCosmeticsPortId:
        _playerUnitCosmetics = arg.TryGet<Ref<UnitCosmetics>>().value_or(_playerUnitCosmetics);
        break;
    }
}

void RewardQueueNode::OnPortDeactivated(const Board::Scope&, int port) {
    if (port == PlayAnimationPortId)
        _isPlaying = false;
    else if (port == TeamCompetitionIsActivePortId)
        _isTeamCompetitionActive = false;
    else if (port == UnitCosmeticsPortId)
        _playerUnitCosmetics = nullptr;
}

void RewardQueueNode::Enqueue(const Board::Scope& scope, const ClaimedRewards& claimedRewards) {
    const RewardList rewards =
        SortedRewardsFromClaimed(claimedRewards, _isTeamCompetitionActive, *Units, _playerUnitCosmetics);
    Log::Info("[{0}] Added {1} reward items to queue", "RewardQueueNode", rewards.Count());

    const bool wasEmpty = _queue.empty();
    _queue.insert(_queue.end(), rewards.begin(), rewards.end());
    if (wasEmpty && !_queue.empty())
        RewardQueueIsEmpty.Deactivate(scope);
    if (_isPlaying && !IsRewardOnShow())
        TryShowNextRewardFromQueue(scope);
}

bool RewardQueueNode::TryShowNextRewardFromQueue(const Board::Scope& scope) {
    if (_queue.empty()) {
        _skip.reset();
        RewardQueueIsEmpty.Activate(scope);
        return false;
    }
    // Copied rather than bound by reference, since pop_front destroys the element.
    const Ref<IReward> reward = _queue.front();
    _queue.pop_front();
    ShowRewardAsync(scope, reward, CreateRewardSkipCancellationToken());
    return true;
}

// The scope and the reward are taken by value, because the coroutine goes on after the references
// of its caller may be gone.
Task<> RewardQueueNode::ShowRewardAsync(Board::Scope scope, Ref<IReward> reward, CancellationToken cancellationToken) {
    try {
        Reward.Activate(scope, reward);
    } catch (const std::exception& error) {
        // The wait goes on, or nothing would ever take this reward off the screen and show those behind it.
        Log::Exception(error, this);
    }

    for (float waited = 0;;) {
        // The frame comes before the check, so a reward stays for at least one frame even if it is
        // skipped at once. With automatic play, 4 seconds and frames of 0.5 seconds, the wait ends
        // after the eighth frame.
        co_await NextFrame();
        waited += Time::Delta();
        const bool isTimeUp = AutomaticallyPlayNextReward && waited >= static_cast<float>(WaitTimeToNextRewardInSecond);
        if (isTimeUp || cancellationToken.IsCancelled())
            break;
    }
    // The next reward is activated over this one with no Deactivate between them; only the last
    // reward of the chain is taken down here.
    if (!TryShowNextRewardFromQueue(scope))
        Reward.Deactivate(scope);
}

} // namespace Nodes
