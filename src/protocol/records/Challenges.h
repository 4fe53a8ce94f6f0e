/*
 * Splits a challenge into its fixed definition and the player's progress, joined by meta_id.
 */
#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/enums/Challenges.h"
#include "protocol/records/Rewards.h"

namespace Protocol {

struct ChallengeMeta : Record<ChallengeMeta> {
    WIRE_FIELD(0, ChallengeMetaId, id);
    WIRE_FIELD(1, ChallengeDifficulty, difficulty);
    WIRE_FIELD(2, ChallengeTrackerId, tracker);
    WIRE_FIELD(3, int32_t, goal);
    // Number 4 is skipped; keep the gap.
    WIRE_FIELD(5, Ref<RewardContent>, reward);
    WIRE_FIELD(6, ChallengeType, type);
};

/// The player's progress on one challenge.
struct ChallengeState : Record<ChallengeState> {
    // The id that claim and roll requests send back.
    WIRE_FIELD(0, Required<ChallengeInstanceId>, id);
    WIRE_FIELD(1, ChallengeMetaId, meta_id);
    // Counts towards the definition's `goal`: 4 with a goal of 10 is 4 of 10.
    WIRE_FIELD(2, int32_t, value);
    WIRE_FIELD(3, ChallengeStatus, claim_status);
    WIRE_FIELD(4, bool, is_battle_pass);
};

} // namespace Protocol
