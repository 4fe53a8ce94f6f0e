/*
 * Numbers the teams and the team rewards; 0 means no team.
 */
#pragma once

#include "base/Enum.h"

namespace Protocol {

NAMED_ENUM(Team, NO_TEAM = 0, GREEN = 1, BLUE = 2, RED = 3);

NAMED_ENUM(TeamRewardType, REWARD_1 = 1, REWARD_2 = 2, FINAL_REWARD = 3);

} // namespace Protocol
