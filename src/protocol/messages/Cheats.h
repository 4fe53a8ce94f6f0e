/*
 * Carries requests that change a match or a profile directly, for testing. Those without fields
 * act on the whole of something, and the others name a target or an amount. Amounts can be
 * negative, and whether one is zigzag is set per field, so both ends must agree on each.
 */
#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/enums/Fields.h"
#include "protocol/enums/Leagues.h"
#include "protocol/enums/Rewards.h"
#include "protocol/enums/Teams.h"
#include "protocol/enums/Units.h"

namespace Protocol {

// Takes an exact UnitMetaId, where C2SGamePlaceCard sends only a UnitBase.
struct C2SGameCheatSetUnit : Record<C2SGameCheatSetUnit> {
    WIRE_FIELD(0, int32_t, player);
    WIRE_FIELD(1, SlotMetaId, slot);
    // Using this id when the peer left it out throws, so test it as a bool first.
    WIRE_FIELD(2, Required<UnitMetaId>, unit);
};

struct C2SGameCheatClearUnits : Record<C2SGameCheatClearUnits> {};

struct C2SCheatAddGold : Record<C2SCheatAddGold> {
    // Zigzag keeps small negative numbers short on the wire: -5 is sent as 9 and 5 as 10.
    WIRE_FIELD(0, int32_t, amount, .IsZigzag = true);
};

struct C2SCheatAddSeeds : Record<C2SCheatAddSeeds> {
    WIRE_FIELD(0, int32_t, amount, .IsZigzag = true);
};

struct C2SCheatAddCrowns : Record<C2SCheatAddCrowns> {
    WIRE_FIELD(0, int32_t, delta, .IsZigzag = true);
};

/// Unlike the other signed changes, this one is not zigzag on the wire.
struct C2SCheatAddTeamTokens : Record<C2SCheatAddTeamTokens> {
    // Do not add .IsZigzag on one side only: 5 would go out as 10 and be read as 10.
    WIRE_FIELD(0, int32_t, amount);
};

/// Each count is a signed change.
struct C2SCheatAddCards : Record<C2SCheatAddCards> {
    WIRE_FIELD(0, UnitBase, base);
    WIRE_FIELD(1, int32_t, bronze, .IsZigzag = true);
    WIRE_FIELD(2, int32_t, silver, .IsZigzag = true);
    WIRE_FIELD(3, int32_t, gold, .IsZigzag = true);
    WIRE_FIELD(4, int32_t, diamond, .IsZigzag = true);
};

struct C2SCheatAddReward : Record<C2SCheatAddReward> {
    WIRE_FIELD(0, RewardMetaId, reward);
};

struct C2SCheatAddLootbox : Record<C2SCheatAddLootbox> {
    WIRE_FIELD(0, LootboxMetaId, lootbox);
};

struct C2SCheatAddCosmetics : Record<C2SCheatAddCosmetics> {
    WIRE_FIELD(0, Required<UnitCosmeticId>, unit_cosmetic);
};

struct C2SCheatResetCosmetics : Record<C2SCheatResetCosmetics> {};

/// Grants every avatar, title and banner.
struct C2SCheatProfileAvatarsTitlesBanners : Record<C2SCheatProfileAvatarsTitlesBanners> {};

struct C2SCheatActivateBattlePass : Record<C2SCheatActivateBattlePass> {};

struct C2SCheatResetProfile : Record<C2SCheatResetProfile> {};

/// Without a league, takes the player out of all of them.
struct C2SCheatSetLeague : Record<C2SCheatSetLeague> {
    WIRE_FIELD(0, std::optional<LeagueMetaId>, league);
};

struct C2SCheatSetTeam : Record<C2SCheatSetTeam> {
    // Needs no optional, unlike the league above, because Team has its own empty value, NO_TEAM.
    WIRE_FIELD(0, Team, team);
};

struct C2SCheatStartTeamCompetition : Record<C2SCheatStartTeamCompetition> {};

struct C2SCheatRollChallenges : Record<C2SCheatRollChallenges> {};

struct C2SCheatCompleteChallenges : Record<C2SCheatCompleteChallenges> {};

struct C2SCheatRollBoss : Record<C2SCheatRollBoss> {};

struct C2SCheatDailyRewardsReset : Record<C2SCheatDailyRewardsReset> {};

struct C2SCheatDailyRewardsNext : Record<C2SCheatDailyRewardsNext> {};

struct C2SCheatTrophyRoadResetClaims : Record<C2SCheatTrophyRoadResetClaims> {};

} // namespace Protocol
