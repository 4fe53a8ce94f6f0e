/*
 * Tells the client which boss is current, with a reward, remaining attempts and a completed flag
 * for each difficulty, and carries the request to fight at one of them.
 */
#pragma once

#include "protocol/Record.h"
#include "protocol/enums/Bosses.h"
#include "protocol/records/Rewards.h"

namespace Protocol {

struct S2CBossStatus : Record<S2CBossStatus> {
    WIRE_FIELD(0, BossMetaId, current_boss_id);
    WIRE_FIELD(1, int64_t, next_boss_utc_timestamp);
    WIRE_FIELD(2, Ref<RewardContent>, reward_easy);
    // The middle difficulty is called normal in this message but medium in BossMeta and GameMode.
    WIRE_FIELD(3, Ref<RewardContent>, reward_normal);
    WIRE_FIELD(4, Ref<RewardContent>, reward_hard);
    WIRE_FIELD(5, int32_t, attempts_remaining_easy);
    WIRE_FIELD(6, int32_t, attempts_remaining_normal);
    WIRE_FIELD(7, int32_t, attempts_remaining_hard);
    WIRE_FIELD(8, bool, completed_easy);
    WIRE_FIELD(9, bool, completed_normal);
    WIRE_FIELD(10, bool, completed_hard);
    WIRE_FIELD(11, bool, bosses_unlocked);
};

struct C2SStartBossBattle : Record<C2SStartBossBattle> {
    WIRE_FIELD(0, BossDifficulty, difficulty);
    WIRE_FIELD(1, bool, watched_ad);
};

} // namespace Protocol
