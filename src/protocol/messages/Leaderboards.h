/*
 * Fetches the leaderboard of one game mode, starts duels and gathering against players on it, and
 * tracks the player's league.
 */
#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/enums/Leagues.h"
#include "protocol/enums/Match.h"
#include "protocol/records/Leaderboards.h"

namespace Protocol {

struct C2SLeaderboards : Record<C2SLeaderboards> {
    WIRE_FIELD(0, GameMode, game_mode);
};

struct S2CLeaderboards : Record<S2CLeaderboards> {
    WIRE_FIELD(0, GameMode, game_mode);
    WIRE_FIELD(1, int32_t, season);
    WIRE_FIELD(2, Ref<LeaderboardInfo>, leaderboard);
    // The field numbers go from 2 to 4. They are written out and not counted, so keep the gap.
    WIRE_FIELD(4, int64_t, next_league_update_at);
    WIRE_FIELD(5, int32_t, duels_count);
    WIRE_FIELD(6, int32_t, duels_max);
    WIRE_FIELD(7, int32_t, gather_count);
    WIRE_FIELD(8, int32_t, gather_max);
};

/// Challenges a leaderboard player to a duel.
struct C2SFantasyDuel : Record<C2SFantasyDuel> {
    WIRE_FIELD(0, Required<ProfileId>, opponent);
};

/// Gathers water from a leaderboard player.
struct C2SLeaderboardGatherAqua : Record<C2SLeaderboardGatherAqua> {
    WIRE_FIELD(0, Required<ProfileId>, profile);
};

// A league absent from either field means none. With last_seen_league BRONZE and current_league
// SILVER, the player has a change still to see; C2SUpdateSeenLeagueStatus then reports it as seen.
struct S2CLeagueStatus : Record<S2CLeagueStatus> {
    WIRE_FIELD(0, std::optional<LeagueMetaId>, current_league);
    WIRE_FIELD(1, std::optional<LeagueMetaId>, last_seen_league);
};

struct C2SUpdateSeenLeagueStatus : Record<C2SUpdateSeenLeagueStatus> {};

} // namespace Protocol
