/*
 * Covers rewards that wait to be collected: unclaimed ones, daily rewards, the trophy road and the
 * social link. Status messages say what is open, and claim requests collect it.
 */
#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/enums/Rewards.h"
#include "protocol/records/Rewards.h"

namespace Protocol {

struct S2CUnclaimedRewardsStatus : Record<S2CUnclaimedRewardsStatus> {
    WIRE_FIELD(0, Ref<List<RewardMetaId>>, rewards);
};

struct C2SClaimUnclaimedRewards : Record<C2SClaimUnclaimedRewards> {};

// Holds what was granted, while S2CUnclaimedRewardsStatus lists only reward ids.
struct S2CClaimedUnclaimedRewards : Record<S2CClaimedUnclaimedRewards> {
    WIRE_FIELD(0, Ref<List<Ref<ClaimedReward>>>, rewards);
};

struct S2CDailyRewardsStatus : Record<S2CDailyRewardsStatus> {
    WIRE_FIELD(0, int32_t, progress);
    WIRE_FIELD(1, int64_t, next_at);
    WIRE_FIELD(2, Ref<List<Ref<DailyRewardItem>>>, items);
    WIRE_FIELD(3, bool, unlocked);
};

// Names one daily reward by id; the claims for unclaimed rewards and the trophy road name none and
// cover all that is available.
struct C2SDailyRewardsClaim : Record<C2SDailyRewardsClaim> {
    WIRE_FIELD(0, Required<DailyRewardId>, id);
};

struct S2CTrophyRoadStatus : Record<S2CTrophyRoadStatus> {
    WIRE_FIELD(0, int32_t, crowns);
    // Items already collected; `crowns` alone does not tell which are still open.
    WIRE_FIELD(1, Ref<List<TrophyRoadItemId>>, claimed);
};

struct C2STrophyRoadClaimAvailableItems : Record<C2STrophyRoadClaimAvailableItems> {};

/// Whether the reward for following the social link can be collected.
struct S2CSocialStatus : Record<S2CSocialStatus> {
    WIRE_FIELD(0, bool, reward_available);
};

struct C2SSocialClick : Record<C2SSocialClick> {};

} // namespace Protocol
