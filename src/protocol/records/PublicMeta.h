/*
 * Selects from the game data what a client needs, mostly as the same record types that Meta holds.
 * The field numbers are its own: game_modes is 3 here and 5 in Meta, so the two records cannot be
 * read as one another.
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
#include "protocol/records/Times.h"
#include "protocol/records/Units.h"

namespace Protocol {

/// The part of the static game data that clients receive.
struct PublicMeta : Record<PublicMeta> {
    WIRE_FIELD(0, Required<std::string>, version);
    WIRE_FIELD(1, Ref<List<Ref<FieldMeta>>>, fields);
    WIRE_FIELD(2, Ref<List<Ref<UnitMeta>>>, units);
    WIRE_FIELD(3, Ref<List<Ref<GameModeMeta>>>, game_modes);
    WIRE_FIELD(4, Ref<List<Ref<LootboxMeta>>>, lootboxes);
    WIRE_FIELD(5, Ref<List<Ref<RewardMeta>>>, rewards);
    WIRE_FIELD(6, Ref<List<Ref<ChallengeMeta>>>, challenges);
    // Has the name and type of the field in ChallengesSettings, which as a whole is not part of
    // this record.
    WIRE_FIELD(7, Ref<List<Ref<HourMinute>>>, daily_challenges_update_local_times);
    WIRE_FIELD(8, Ref<List<Ref<LeagueMeta>>>, leagues);
    WIRE_FIELD(9, Ref<InfusionSettings>, infusion_settings);
    WIRE_FIELD(10, Ref<List<Ref<BossMeta>>>, bosses);
    WIRE_FIELD(11, Ref<List<Ref<RewardContent>>>, daily_rewards);
    // Number 12 is skipped. ProfileSettings has a field of the same name and type.
    WIRE_FIELD(13, int32_t, max_restored_seeds);
    WIRE_FIELD(14, Ref<List<Ref<TrophyRoadItemMeta>>>, trophy_road_items);
};

} // namespace Protocol
