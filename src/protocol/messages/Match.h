#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/enums/Fields.h"
#include "protocol/enums/Match.h"
#include "protocol/records/Battle.h"
#include "protocol/records/GameModes.h"
#include "protocol/records/Profile.h"
#include "protocol/records/Rewards.h"

namespace Protocol {

/// Opens a match; S2CGameEnded closes it.
struct S2CGameCreated : Record<S2CGameCreated> {
    WIRE_FIELD(0, Required<GameId>, id);
    WIRE_FIELD(1, int32_t, player_index); ///< 1 or 2.
    WIRE_FIELD(2, Ref<PublicProfile>, opponent);
    WIRE_FIELD(3, GameMode, mode);
};

struct S2CGameStarted : Record<S2CGameStarted> {};

struct S2CGameRoundStarted : Record<S2CGameRoundStarted> {
    WIRE_FIELD(0, int32_t, round_number);
    WIRE_FIELD(1, Ref<RoundMeta>, round);
};

/// The build phase begins, with the player's own field.
struct S2CGameRoundBuildPhase : Record<S2CGameRoundBuildPhase> {
    WIRE_FIELD(0, Ref<FieldState>, field);
};

struct S2CGameRoundBattlePhase : Record<S2CGameRoundBattlePhase> {
    WIRE_FIELD(0, Ref<FieldState>, player1_field);
    WIRE_FIELD(1, Ref<FieldState>, player2_field);
};

struct S2CGameRoundBattleAfterDelay : Record<S2CGameRoundBattleAfterDelay> {};

/// A batch of battle events at one time on the match clock, with both fields.
struct S2CGameEvent : Record<S2CGameEvent> {
    WIRE_FIELD(0, float, time);
    WIRE_FIELD(1, Ref<List<Ref<Event>>>, events);
    WIRE_FIELD(2, Ref<FieldState>, player1_field);
    WIRE_FIELD(3, Ref<FieldState>, player2_field);
};

/// The player's own field changed.
struct S2CGameFieldUpdated : Record<S2CGameFieldUpdated> {
    WIRE_FIELD(0, Ref<FieldState>, field);
    WIRE_FIELD(1, bool, is_user_interaction);
};

struct S2CGameOpponentFieldUpdated : Record<S2CGameOpponentFieldUpdated> {
    WIRE_FIELD(0, Ref<FieldState>, field);
};

/// The server refused to place a unit in this slot.
struct S2CGameInvalidPlacement : Record<S2CGameInvalidPlacement> {
    WIRE_FIELD(0, SlotMetaId, slot);
};

struct S2CGameMoneyUpdated : Record<S2CGameMoneyUpdated> {
    WIRE_FIELD(0, int32_t, delta, .IsZigzag = true);
    WIRE_FIELD(1, int32_t, new_amount);
};

struct S2CGamePlayerReady : Record<S2CGamePlayerReady> {
    WIRE_FIELD(0, int32_t, player_index);
};

struct S2CGameSuddenDeath : Record<S2CGameSuddenDeath> {};

struct S2CGameTimeScaleChanged : Record<S2CGameTimeScaleChanged> {
    WIRE_FIELD(0, float, time);
    WIRE_FIELD(1, float, time_scale);
};

struct S2CGameRoundEnded : Record<S2CGameRoundEnded> {
    WIRE_FIELD(0, int32_t, round_number);
    WIRE_FIELD(1, int32_t, winner); ///< A player index, or 0 for a draw.
    WIRE_FIELD(2, Ref<List<int32_t>>, history);
};

struct S2CGameEnded : Record<S2CGameEnded> {
    WIRE_FIELD(0, Outcome, match_outcome);
    WIRE_FIELD(1, PlayerOutcome, player_outcome);
    WIRE_FIELD(2, Ref<PublicProfile>, player1_profile);
    WIRE_FIELD(3, Ref<PublicProfile>, player2_profile);
    WIRE_FIELD(4, GameMode, mode);
    WIRE_FIELD(5, Ref<ClaimedReward>, reward, .IsOptional = true);
    WIRE_FIELD(6, int32_t, league_points, .IsZigzag = true); ///< The change, not the total.
    WIRE_FIELD(7, bool, rewarded_seeded_lootbox);
};

} // namespace Protocol
