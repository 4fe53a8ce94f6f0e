/*
 * Describes a game mode as nested records made of numbered wire fields. GameModeMeta is the root:
 * it holds the list of rounds, a reward record for each of five outcomes, the sudden death
 * settings and the rules for an earned lootbox. The field and the contents of a reward are named
 * by id and have to be looked up elsewhere, while the other records are nested directly. Nothing
 * is computed here.
 */
#pragma once

#include "protocol/Record.h"
#include "protocol/enums/Fields.h"
#include "protocol/enums/Match.h"
#include "protocol/enums/Rewards.h"

namespace Protocol {

/// The timings and limits of one round.
struct RoundMeta : Record<RoundMeta> {
    WIRE_FIELD(0, int32_t, build_phase_time);
    WIRE_FIELD(1, int32_t, pre_battle_time);
    WIRE_FIELD(2, int32_t, post_battle_time);
    WIRE_FIELD(3, int32_t, post_round_time);
    WIRE_FIELD(4, int32_t, money_gain);
    WIRE_FIELD(5, int32_t, max_battle_time);
    WIRE_FIELD(6, int32_t, max_basic_units_on_field);
    WIRE_FIELD(7, int32_t, max_leaders_on_field);
    WIRE_FIELD(8, bool, can_place_leader);
    WIRE_FIELD(9, bool, supers_enabled);
};

// Hangs on the mode and not on a round, so one set of numbers serves all rounds of a match.
struct SuddenDeathMeta : Record<SuddenDeathMeta> {
    WIRE_FIELD(0, int32_t, check_after_time);
    WIRE_FIELD(1, int32_t, grace_time_after);
    WIRE_FIELD(2, float, delay_between_damage);
    WIRE_FIELD(3, float, damage_flat);
    WIRE_FIELD(4, float, damage_from_hp);
};

/// What one outcome of a game mode gives.
struct GameRewardMeta : Record<GameRewardMeta> {
    // Zigzag maps 0, -1, 1, -2 to 0, 1, 2, 3, so a small loss stays a small number on the wire.
    WIRE_FIELD(0, int32_t, league_points_delta, .IsZigzag = true);
    WIRE_FIELD(1, bool, league_account_for_rest_points);
    WIRE_FIELD(2, int32_t, league_points_per_10_power_difference);
    WIRE_FIELD(3, int32_t, pvp_rating_delta, .IsZigzag = true);
    // Empty when the outcome names no reward, which a plain id could not tell apart from its
    // default value.
    WIRE_FIELD(4, std::optional<RewardMetaId>, reward_id);
};

/// How the level of the lootbox that a match earns is worked out.
struct SeededLootboxReward : Record<SeededLootboxReward> {
    WIRE_FIELD(0, int32_t, base_lootbox_level);
    // The three round bonuses are zigzag because they may be negative: a round can also lower the
    // level.
    WIRE_FIELD(1, int32_t, win_round_bonus, .IsZigzag = true);
    WIRE_FIELD(2, int32_t, draw_round_bonus, .IsZigzag = true);
    WIRE_FIELD(3, int32_t, lost_round_bonus, .IsZigzag = true);
    WIRE_FIELD(4, int32_t, n_units_alive_threshold);
    WIRE_FIELD(5, int32_t, n_units_alive_bonus);
    WIRE_FIELD(6, int32_t, all_units_alive_bonus);
    WIRE_FIELD(7, int32_t, max_lootbox_level);
};

struct GameModeMeta : Record<GameModeMeta> {
    WIRE_FIELD(0, GameMode, type);
    WIRE_FIELD(1, FieldMetaId, field);
    WIRE_FIELD(2, Ref<List<Ref<RoundMeta>>>, rounds);
    WIRE_FIELD(3, int32_t, rounds_to_win);
    WIRE_FIELD(4, float, pregame_time); ///< The match clock starts at minus this.
    WIRE_FIELD(5, int32_t, start_money);
    WIRE_FIELD(6, GameAfterRoundBehavior, state_after_round);
    WIRE_FIELD(7, bool, players_can_surrender);
    WIRE_FIELD(8, bool, save_deck_to_profile);
    WIRE_FIELD(9, Ref<GameRewardMeta>, win_reward);
    WIRE_FIELD(10, Ref<GameRewardMeta>, lose_reward);
    WIRE_FIELD(11, Ref<GameRewardMeta>, draw_reward);
    WIRE_FIELD(12, Ref<GameRewardMeta>, left_reward);
    WIRE_FIELD(13, Ref<GameRewardMeta>, surrender_reward);
    WIRE_FIELD(14, float, time_scale);
    WIRE_FIELD(15, Ref<SuddenDeathMeta>, sudden_death);
    WIRE_FIELD(16, bool, pause_allowed);
    WIRE_FIELD(17, ArenaType, arena);
    // The one reference in this record marked optional, so a mode may come without it and readers
    // have to test for that.
    WIRE_FIELD(18, Ref<SeededLootboxReward>, seeded_lootbox_reward, .IsOptional = true);
};

} // namespace Protocol
