/*
 * Carries leagues and the leaderboards played in them. A LeaderboardInfo names its league by id
 * and nests its players, who in turn nest their public profiles.
 */
#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/enums/Leagues.h"
#include "protocol/enums/Rewards.h"
#include "protocol/records/Profile.h"

namespace Protocol {

struct LeagueMeta : Record<LeagueMeta> {
    WIRE_FIELD(0, LeagueMetaId, id);
    // Links to the next league by id, so following it takes a look-up; empty ends the chain.
    WIRE_FIELD(1, std::optional<LeagueMetaId>, next_league);
    WIRE_FIELD(2, int32_t, max_players_per_leaderboard);
    WIRE_FIELD(3, bool, duels_allowed);
    WIRE_FIELD(4, std::optional<RewardMetaId>, join_reward_id);
};

struct LeaderboardPlayer : Record<LeaderboardPlayer> {
    WIRE_FIELD(0, Ref<PublicProfile>, profile);
    WIRE_FIELD(1, LeaderboardPlayerInteraction, interaction);
    // Sent as a value of its own; the type does not tie it to the position in the players list.
    WIRE_FIELD(2, int32_t, rank);
};

struct LeaderboardInfo : Record<LeaderboardInfo> {
    WIRE_FIELD(0, Required<LeaderboardId>, id);
    WIRE_FIELD(1, LeagueMetaId, league);
    // The numbers jump from 1 to 4: a field's number is written out and is not its position.
    WIRE_FIELD(4, Ref<List<Ref<LeaderboardPlayer>>>, players);
};

} // namespace Protocol
