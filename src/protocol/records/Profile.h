/*
 * Describes a player as others see them. PublicProfile is the root and nests the statistics and
 * the deck, while the league, avatar, title, banner and cosmetics are ids to be looked up
 * elsewhere.
 */
#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/enums/Fields.h"
#include "protocol/enums/Leagues.h"
#include "protocol/enums/Teams.h"

namespace Protocol {

struct PublicProfileStats : Record<PublicProfileStats> {
    WIRE_FIELD(0, int32_t, games_won);
    WIRE_FIELD(1, int32_t, games_lost);
    // Wins, losses, ties and the total are separate numbers, and the record does not keep them in
    // step.
    WIRE_FIELD(2, int32_t, games_tied);
    WIRE_FIELD(3, int32_t, games_played);
    WIRE_FIELD(4, int32_t, rating_games_played);
    WIRE_FIELD(5, int32_t, games_left);
    // The one zigzag field among these counts, as a streak may be negative: -3 is written as 5,
    // and 3 as 6.
    WIRE_FIELD(6, int32_t, games_streak, .IsZigzag = true);
    WIRE_FIELD(7, int32_t, duels_won);
    WIRE_FIELD(8, int32_t, team_won);
    WIRE_FIELD(9, int32_t, units_killed);
    WIRE_FIELD(10, int32_t, bosses_defeated);
};

struct DeckUnit : Record<DeckUnit> {
    // Refers to a UnitMeta, which is one kind of unit at one tier and level, so the id settles all
    // three.
    WIRE_FIELD(0, Required<UnitMetaId>, unit_id);
    WIRE_FIELD(1, SlotMetaId, slot_id);
};

struct Deck : Record<Deck> {
    WIRE_FIELD(0, int64_t, last_match_time);
    WIRE_FIELD(1, Ref<List<Ref<DeckUnit>>>, units);
};

/// What anyone may see of a player.
struct PublicProfile : Record<PublicProfile> {
    WIRE_FIELD(0, Required<ProfileId>, id);
    WIRE_FIELD(1, Required<std::string>, name);
    WIRE_FIELD(2, int32_t, crowns);
    // Empty for a player who is in no league.
    WIRE_FIELD(3, std::optional<LeagueMetaId>, league);
    WIRE_FIELD(4, int64_t, joined);
    WIRE_FIELD(5, int64_t, last_login);
    WIRE_FIELD(6, Ref<PublicProfileStats>, stats);
    // May be missing, unlike stats, which has no such mark.
    WIRE_FIELD(7, Ref<Deck>, deck, .IsOptional = true);
    WIRE_FIELD(8, int32_t, pvp_rating);
    WIRE_FIELD(9, bool, battle_pass_active);
    WIRE_FIELD(10, Team, team);
    WIRE_FIELD(11, int32_t, rest_points);
    WIRE_FIELD(12, Required<AvatarMetaId>, avatar);
    WIRE_FIELD(13, Required<TitleMetaId>, title);
    WIRE_FIELD(14, Required<BannerMetaId>, banner);
    WIRE_FIELD(15, int32_t, collection_level);
    WIRE_FIELD(16, int32_t, collection_size);
    WIRE_FIELD(17, Ref<List<UnitCosmeticId>>, cosmetics);
};

} // namespace Protocol
