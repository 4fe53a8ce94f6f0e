#pragma once

/// Calls X(Class) for every record that is neither a message nor an id.
// clang-format off
#define PROTOCOL_RECORDS(X) \
    X(UnitStats) X(UnitState) X(SlotState) X(FieldState) \
    X(PlayerState) X(EventTarget) X(EventChange) X(Event) \
    X(UnitActivationTarget) \
    X(RuleParameter) X(RuleMeta) X(UnitMeta) X(CollectionUnit) \
    X(InfusionSettings) \
    X(SlotMeta) X(FieldMeta) X(UnitPlacement) \
    X(RoundMeta) X(SuddenDeathMeta) X(GameRewardMeta) X(SeededLootboxReward) \
    X(GameModeMeta) \
    X(BossInstanceMeta) X(BossMeta) \
    X(RewardUnit) X(RewardContent) X(RewardMeta) X(ClaimedRewardUnit) \
    X(LootboxReward) X(ClaimedReward) X(DailyRewardItem) X(TrophyRoadItemMeta) \
    X(LootboxItemMeta) X(LootboxMeta) X(Lootbox) \
    X(ServerString) X(ShopItemMeta) X(ShopItemInstance) \
    X(ChallengeMeta) X(ChallengeState) \
    X(HourMinute) X(WeekdayHourMinute) \
    X(PublicProfileStats) X(DeckUnit) X(Deck) X(PublicProfile) \
    X(LeagueMeta) X(LeaderboardPlayer) X(LeaderboardInfo) \
    X(FcmToken) X(DeviceInfo) \
    X(PublicMeta) \
    X(Config) X(MatchmakingSettings) X(PveLadderSettings) X(BossSettings) \
    X(TutorialMatch) X(TutorialSettings) X(ShopSettings) X(ChallengesSettings) \
    X(TeamsSettings) X(LeaderboardSettings) X(ProfileSettings) X(PromocodeMeta) \
    X(Meta)
// clang-format on
