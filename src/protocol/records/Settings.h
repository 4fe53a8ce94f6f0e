/*
 * Holds the tuning values for matchmaking, bosses, the shop, challenges, teams, leaderboards and
 * profiles, together with the promocodes. The records are plain data and mostly stand side by side
 * under Meta. They share the reward contents and the time-of-day records, which they nest, while
 * challenges, avatars, banners and titles are given as ids.
 */
#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/enums/Challenges.h"
#include "protocol/enums/Units.h"
#include "protocol/records/Fields.h"
#include "protocol/records/Rewards.h"
#include "protocol/records/Times.h"

namespace Protocol {

// Both delays are fractional, so they can be shorter than one unit of time.
struct Config : Record<Config> {
    WIRE_FIELD(0, float, matchmaking_update_delay);
    WIRE_FIELD(1, float, game_update_delay);
};

struct MatchmakingSettings : Record<MatchmakingSettings> {
    WIRE_FIELD(0, int32_t, recent_opponents_memory_size);
    WIRE_FIELD(1, float, streak_to_power_multiplier);
    WIRE_FIELD(2, float, bot_distance_threshold);
    WIRE_FIELD(3, float, same_player_distance_penalty);
    WIRE_FIELD(4, float, recent_player_distance_penalty);
    WIRE_FIELD(5, float, bot_power_bias);
};

struct PveLadderSettings : Record<PveLadderSettings> {
    WIRE_FIELD(0, float, difficulty_per_win);
    WIRE_FIELD(1, float, points_per_win);
    WIRE_FIELD(2, float, points_difficulty_bonus_mul);
};

struct BossSettings : Record<BossSettings> {
    // The suffix is the one place where the unit of this whole number is stated.
    WIRE_FIELD(0, int32_t, boss_update_interval_seconds);
    WIRE_FIELD(1, int32_t, attempts_easy);
    WIRE_FIELD(2, int32_t, attempts_normal);
    WIRE_FIELD(3, int32_t, attempts_hard);
};

struct TutorialMatch : Record<TutorialMatch> {
    WIRE_FIELD(0, Ref<List<Ref<UnitPlacement>>>, units);
};

struct TutorialSettings : Record<TutorialSettings> {
    WIRE_FIELD(0, Ref<TutorialMatch>, match);
};

struct ShopSettings : Record<ShopSettings> {
    // A time of day without a date or a zone, so it cannot name one particular day.
    WIRE_FIELD(0, Ref<HourMinute>, update_at);
    WIRE_FIELD(1, int32_t, update_cost);
    // Names kinds of units without a tier or level; those belong to UnitMeta.
    WIRE_FIELD(2, Ref<List<UnitBase>>, new_units_pool);
    WIRE_FIELD(3, int32_t, n_duplicates);
    WIRE_FIELD(4, int32_t, poll_shop_update_interval_seconds);
};

struct ChallengesSettings : Record<ChallengesSettings> {
    // Names challenges by id, so an entry needs a ChallengeMeta with that id to mean anything,
    // whereas final_reward_pool below holds its contents itself.
    WIRE_FIELD(0, Ref<List<ChallengeMetaId>>, daily_challenges);
    // The name alone says that these are local times, since HourMinute carries no zone. PublicMeta
    // repeats the field, so a change of type here concerns both.
    WIRE_FIELD(1, Ref<List<Ref<HourMinute>>>, daily_challenges_update_local_times);
    WIRE_FIELD(2, int32_t, daily_challenges_ad_rolls);
    WIRE_FIELD(3, Ref<List<Ref<RewardContent>>>, final_reward_pool);
    WIRE_FIELD(4, int32_t, n_challenges_for_final_reward);
    WIRE_FIELD(5, int32_t, n_challenges_at_a_time);
};

/// The weekly competition between teams. The odd spellings are the server's.
struct TeamsSettings : Record<TeamsSettings> {
    // UTC is stated in the name because the record itself has no zone. The end is not stored: it
    // follows from this start and the duration in days below.
    WIRE_FIELD(0, Ref<WeekdayHourMinute>, competition_starts_utc);
    WIRE_FIELD(1, int32_t, competition_duration_days);
    WIRE_FIELD(2, Ref<RewardContent>, join_reward_green);
    WIRE_FIELD(3, Ref<RewardContent>, join_reward_blue);
    WIRE_FIELD(4, Ref<RewardContent>, join_reward_red);
    // First place has this reward without a colour and three more by colour; second and third
    // place have one reward each and no colours.
    WIRE_FIELD(5, Ref<RewardContent>, result_1st_place_reward);
    WIRE_FIELD(6, Ref<RewardContent>, result_1st_place_red_reward);
    WIRE_FIELD(7, Ref<RewardContent>, result_1st_place_green_reward);
    WIRE_FIELD(8, Ref<RewardContent>, result_1st_place_blue_reward);
    WIRE_FIELD(9, Ref<RewardContent>, result_2st_place_reward);
    WIRE_FIELD(10, Ref<RewardContent>, result_3st_place_reward);
    // Each threshold is followed by its reward: 11 goes with 12, and 13 with 14.
    WIRE_FIELD(11, int32_t, challenge_1_threshold_points_per_player);
    WIRE_FIELD(12, Ref<RewardContent>, challenge_1_reward);
    WIRE_FIELD(13, int32_t, challenge_2_threshold_points_per_player);
    WIRE_FIELD(14, Ref<RewardContent>, challenge_2_reward);
    WIRE_FIELD(15, int32_t, min_players_in_team);
    WIRE_FIELD(16, float, last_team_bonus_players_lag_threshold);
    WIRE_FIELD(17, float, last_team_bonus_tokes_multiplier);
};

struct LeaderboardSettings : Record<LeaderboardSettings> {
    WIRE_FIELD(0, int32_t, league_update_interval_seconds);
    // Duels and gathering each have a maximum and a cooldown in whole seconds.
    WIRE_FIELD(1, int32_t, duels_max);
    WIRE_FIELD(2, int32_t, duels_cooldown_seconds);
    WIRE_FIELD(3, int32_t, gather_max);
    WIRE_FIELD(4, int32_t, gather_cooldown_seconds);
    WIRE_FIELD(5, Ref<RewardContent>, gather_reward);
};

/// What a new profile starts with, and every profile's limits.
struct ProfileSettings : Record<ProfileSettings> {
    WIRE_FIELD(0, int32_t, initial_gold);
    // Uses the same record as a reward's units: a kind and a number of duplicates.
    WIRE_FIELD(1, Ref<List<Ref<RewardUnit>>>, default_units);
    WIRE_FIELD(2, float, old_profile_networth_to_golden_lootbox_ratio);
    WIRE_FIELD(3, Ref<List<AvatarMetaId>>, all_avatars);
    // Banners are 4 and titles 5 here, as in ClaimedReward, but RewardContent has them the other
    // way round. Match these lists by name and not by number.
    WIRE_FIELD(4, Ref<List<BannerMetaId>>, all_banners);
    WIRE_FIELD(5, Ref<List<TitleMetaId>>, all_titles);
    // The three default lists stand apart from the full lists above, and the types do not make one
    // a subset of the other.
    WIRE_FIELD(6, Ref<List<AvatarMetaId>>, default_avatars);
    WIRE_FIELD(7, Ref<List<BannerMetaId>>, default_banners);
    WIRE_FIELD(8, Ref<List<TitleMetaId>>, default_titles);
    WIRE_FIELD(9, int32_t, initial_seeds);
    WIRE_FIELD(10, int32_t, max_restored_seeds);
    WIRE_FIELD(11, int32_t, seeds_restore_cooldown_seconds);
    WIRE_FIELD(12, int32_t, duels_capacity);
    WIRE_FIELD(13, int32_t, water_gatherings_capacity);
    WIRE_FIELD(14, Ref<RewardContent>, water_gathering_reward);
    // Avatars and banners have a list of exclusions; titles have none.
    WIRE_FIELD(15, Ref<List<AvatarMetaId>>, exclude_avatars_from_shop);
    WIRE_FIELD(16, Ref<List<BannerMetaId>>, exclude_banners_from_shop);
};

struct PromocodeMeta : Record<PromocodeMeta> {
    WIRE_FIELD(0, Required<PromocodeId>, id);
    // Both ends of the period are plain 64-bit numbers, and the record does not enforce that since
    // comes before until.
    WIRE_FIELD(1, int64_t, since);
    WIRE_FIELD(2, int64_t, until);
    WIRE_FIELD(3, Ref<RewardContent>, reward);
};

} // namespace Protocol
