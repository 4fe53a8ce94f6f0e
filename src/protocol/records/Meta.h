/*
 * Gathers the catalogues and the settings in one root record. The catalogues are lists whose
 * entries refer to one another by id: a game mode's outcome or a league names a reward, and a
 * reward's content names lootboxes. Such an id can be resolved only while the matching entry is in
 * its list here, so entries should not be removed without a search for their users.
 */
#pragma once

#include "protocol/Record.h"
#include "protocol/records/Bosses.h"
#include "protocol/records/Challenges.h"
#include "protocol/records/Fields.h"
#include "protocol/records/GameModes.h"
#include "protocol/records/Leaderboards.h"
#include "protocol/records/Lootboxes.h"
#include "protocol/records/Rewards.h"
#include "protocol/records/Settings.h"
#include "protocol/records/Shop.h"
#include "protocol/records/Units.h"

namespace Protocol {

/// The server's whole game data. No message carries it.
struct Meta : Record<Meta> {
    WIRE_FIELD(0, Required<std::string>, version);
    WIRE_FIELD(1, Ref<List<Ref<FieldMeta>>>, fields);
    WIRE_FIELD(2, Ref<List<Ref<UnitMeta>>>, units);
    WIRE_FIELD(3, Ref<Config>, config);
    WIRE_FIELD(4, Ref<PveLadderSettings>, pve_ladder_settings);
    WIRE_FIELD(5, Ref<List<Ref<GameModeMeta>>>, game_modes);
    WIRE_FIELD(6, Ref<ProfileSettings>, profile_settings);
    WIRE_FIELD(7, Ref<List<Ref<LootboxMeta>>>, lootboxes);
    // GameRewardMeta::reward_id and LeagueMeta::join_reward_id have the id type of these entries.
    WIRE_FIELD(8, Ref<List<Ref<RewardMeta>>>, rewards);
    WIRE_FIELD(9, Ref<List<Ref<ShopItemMeta>>>, shop_items);
    WIRE_FIELD(10, Ref<List<Ref<ChallengeMeta>>>, challenges);
    WIRE_FIELD(11, Ref<ChallengesSettings>, challenges_settings);
    WIRE_FIELD(12, Ref<List<Ref<LeagueMeta>>>, leagues);
    WIRE_FIELD(13, Ref<LeaderboardSettings>, leaderboard_settings);
    WIRE_FIELD(14, Ref<MatchmakingSettings>, matchmaking_settings);
    WIRE_FIELD(15, Ref<InfusionSettings>, infusion_settings);
    WIRE_FIELD(16, Ref<List<Ref<BossMeta>>>, bosses);
    WIRE_FIELD(17, Ref<BossSettings>, boss_settings);
    // Holds the contents directly, without ids, so an entry is told from the others by its
    // position alone.
    WIRE_FIELD(18, Ref<List<Ref<RewardContent>>>, daily_rewards);
    WIRE_FIELD(19, Ref<RewardContent>, social_reward);
    WIRE_FIELD(20, Ref<TeamsSettings>, teams_settings);
    // Number 21 is skipped. Keep the written numbers when fields are added or moved.
    WIRE_FIELD(22, Ref<List<Ref<TrophyRoadItemMeta>>>, trophy_road_items);
    WIRE_FIELD(23, Ref<ShopSettings>, shop_settings);
    WIRE_FIELD(24, Ref<List<Ref<UnitPlacement>>>, tutorial_placements);
    WIRE_FIELD(25, Ref<List<Ref<PromocodeMeta>>>, promocodes);
};

} // namespace Protocol
