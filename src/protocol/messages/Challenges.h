/*
 * Reports the player's challenges and carries the requests to claim or replace them. A request
 * names its challenge by instance id, the `id` of a ChallengeState, and not by its
 * ChallengeMetaId. The claim message back pairs that kind of id with what was granted.
 */
#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/enums/Rewards.h"
#include "protocol/records/Challenges.h"
#include "protocol/records/Rewards.h"

namespace Protocol {

struct S2CChallengesStatus : Record<S2CChallengesStatus> {
    WIRE_FIELD(0, bool, challenges_unlocked);
    WIRE_FIELD(1, int64_t, challenges_expire);
    WIRE_FIELD(2, Ref<List<Ref<ChallengeState>>>, challenges);
    WIRE_FIELD(3, int32_t, ad_rolls_remaining);
    WIRE_FIELD(4, Ref<RewardContent>, reward);
    WIRE_FIELD(5, RewardState, reward_state);
    WIRE_FIELD(6, int32_t, n_completed);
    WIRE_FIELD(7, int32_t, n_required);
};

struct C2SClaimChallenge : Record<C2SClaimChallenge> {
    WIRE_FIELD(0, Required<ChallengeInstanceId>, challenge);
};

struct S2CChallengeClaimed : Record<S2CChallengeClaimed> {
    WIRE_FIELD(0, Required<ChallengeInstanceId>, challenge);
    WIRE_FIELD(1, Ref<ClaimedReward>, claimed_reward);
};

/// Replaces a challenge, after the player has watched an advertisement.
struct C2SRollChallengeForAd : Record<C2SRollChallengeForAd> {
    WIRE_FIELD(0, Required<ChallengeInstanceId>, challenge);
};

// Needs no id: the reward for the whole set is the single `reward` in S2CChallengesStatus.
struct C2SChallengesClaimFinal : Record<C2SChallengesClaimFinal> {};

} // namespace Protocol
