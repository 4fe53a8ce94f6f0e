/*
 * Reports the team competition and its rewards, and carries the requests to join a team or claim a
 * reward.
 */
#pragma once

#include "protocol/Record.h"
#include "protocol/enums/Rewards.h"
#include "protocol/enums/Teams.h"
#include "protocol/records/Rewards.h"

namespace Protocol {

struct S2CTeamStatus : Record<S2CTeamStatus> {
    WIRE_FIELD(0, Team, player_team);
    // The token counts run red, green, blue, but Team numbers them GREEN 1, BLUE 2, RED 3. Do not
    // use a Team value as a field number: field 1 is red, Team 1 is green.
    WIRE_FIELD(1, int32_t, team_tokens_red);
    WIRE_FIELD(2, int32_t, team_tokens_green);
    WIRE_FIELD(3, int32_t, team_tokens_blue);
    WIRE_FIELD(4, int64_t, next_start_at);
    WIRE_FIELD(5, int64_t, ends_at);
    WIRE_FIELD(6, bool, teams_unlocked);
};

struct C2SJoinTeam : Record<C2SJoinTeam> {
    WIRE_FIELD(0, Team, team);
};

struct S2CTeamRewardStatus : Record<S2CTeamRewardStatus> {
    WIRE_FIELD(0, Ref<RewardContent>, reward_1);
    WIRE_FIELD(1, Ref<RewardContent>, reward_2);
    WIRE_FIELD(2, int32_t, reward_1_threshold);
    WIRE_FIELD(3, int32_t, reward_2_threshold);
    // The final reward depends on the team's place, so it has three contents but one state and no
    // threshold.
    WIRE_FIELD(4, Ref<RewardContent>, final_reward_1st);
    WIRE_FIELD(5, Ref<RewardContent>, final_reward_2nd);
    WIRE_FIELD(6, Ref<RewardContent>, final_reward_3rd);
    WIRE_FIELD(7, RewardState, reward_1_state);
    WIRE_FIELD(8, RewardState, reward_2_state);
    WIRE_FIELD(9, RewardState, final_reward_state);
};

struct C2SClaimTeamReward : Record<C2SClaimTeamReward> {
    WIRE_FIELD(0, TeamRewardType, reward_type);
};

} // namespace Protocol
