#pragma once

#include "base/Enum.h"

namespace Protocol {

NAMED_ENUM(LeagueMetaId, BRONZE = 1, SILVER = 2, GOLD = 3, GLOBAL = 4);

/// What the viewing player can do with a leaderboard entry.
NAMED_ENUM(LeaderboardPlayerInteraction, NO_INTERACTION = 0, CAN_DUEL = 1, CAN_GATHER = 2, DUEL_TIMEOUT = 3,
           GATHER_TIMEOUT = 4);

} // namespace Protocol
