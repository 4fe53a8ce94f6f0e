#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/enums/Leagues.h"
#include "protocol/enums/Rewards.h"
#include "protocol/enums/Units.h"

namespace Protocol {

struct RewardUnit : Record<RewardUnit> {
    WIRE_FIELD(0, UnitBase, base);
    WIRE_FIELD(1, int32_t, duplicates);
};

/// What a reward promises. Titles come before banners here, unlike in ClaimedReward.
struct RewardContent : Record<RewardContent> {
    WIRE_FIELD(0, int32_t, gold);
    WIRE_FIELD(1, Ref<List<LootboxMetaId>>, lootboxes);
    WIRE_FIELD(2, Ref<List<Ref<RewardUnit>>>, units);
    WIRE_FIELD(3, Ref<List<AvatarMetaId>>, avatars);
    WIRE_FIELD(4, Ref<List<TitleMetaId>>, titles);
    WIRE_FIELD(5, Ref<List<BannerMetaId>>, banners);
    WIRE_FIELD(6, int32_t, seeds);
    WIRE_FIELD(7, int32_t, team_tokens);
    WIRE_FIELD(8, Ref<List<UnitCosmeticId>>, unit_cosmetics);
};

struct RewardMeta : Record<RewardMeta> {
    WIRE_FIELD(0, RewardMetaId, id);
    WIRE_FIELD(1, Ref<RewardContent>, content);
};

struct ClaimedRewardUnit : Record<ClaimedRewardUnit> {
    WIRE_FIELD(0, UnitBase, base);
    WIRE_FIELD(1, int32_t, duplicates);
    WIRE_FIELD(2, bool, is_new_for_player);
};

/// A lootbox just opened: the looks it goes through while it is revealed, and the unit inside.
struct LootboxReward : Record<LootboxReward> {
    WIRE_FIELD(0, Ref<List<LootboxAppearance>>, appearances);
    WIRE_FIELD(1, Ref<ClaimedRewardUnit>, unit);
};

/// What the player has just received.
struct ClaimedReward : Record<ClaimedReward> {
    WIRE_FIELD(0, int32_t, added_gold);
    WIRE_FIELD(1, Ref<List<Ref<LootboxReward>>>, new_lootboxes);
    WIRE_FIELD(2, Ref<List<Ref<ClaimedRewardUnit>>>, new_units);
    WIRE_FIELD(3, Ref<List<AvatarMetaId>>, new_avatars);
    WIRE_FIELD(4, Ref<List<BannerMetaId>>, new_banners);
    WIRE_FIELD(5, Ref<List<TitleMetaId>>, new_titles);
    WIRE_FIELD(6, int32_t, added_seeds);
    WIRE_FIELD(7, int32_t, added_team_tokens);
    WIRE_FIELD(8, Ref<List<UnitCosmeticId>>, new_cosmetics);
};

/// One day of the daily rewards.
struct DailyRewardItem : Record<DailyRewardItem> {
    WIRE_FIELD(0, Required<DailyRewardId>, id);
    WIRE_FIELD(1, RewardState, state);
};

/// One step of the trophy road.
struct TrophyRoadItemMeta : Record<TrophyRoadItemMeta> {
    WIRE_FIELD(0, Required<TrophyRoadItemId>, id);
    WIRE_FIELD(1, int32_t, required); ///< Crowns.
    WIRE_FIELD(2, TrophyRoadItemType, type);
    WIRE_FIELD(3, Ref<RewardContent>, reward, .IsOptional = true);
    WIRE_FIELD(4, std::optional<LeagueMetaId>, league);
};

} // namespace Protocol
