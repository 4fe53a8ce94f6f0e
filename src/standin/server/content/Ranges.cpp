/*
 * Declares the least and most value of each number in the data records, and the pairs of fields
 * that must keep an order. AllNumberRules runs the four Describe functions on its first call; they
 * fill one RulesBuilder, and the finished map is kept for the rest of the program. NumberRulesOf
 * then finds a record's rules by its type and casts the untyped pointer back. No value is compared
 * here, the code only builds the tables. Within a record, a field needs its range before an
 * ordering can name it.
 */
#include "standin/server/content/Ranges.h"

#include "protocol/records/Meta.h"
#include "standin/server/content/Content.h"

namespace Standin {

using namespace Protocol;

namespace {

// Both are in seconds: a day is 86,400 and a year 31,536,000, with no leap day.
constexpr double Day = 24 * 60 * 60;
constexpr double Year = 365 * Day;
/// Enough of anything that a player holds or is paid.
constexpr double Plenty = 1'000'000;
/// Enough of a unit's hit points or of what one blow does.
constexpr double Strong = 100'000;

using AllRules = std::unordered_map<std::type_index, std::shared_ptr<const void>>;

/// Gathers the declarations below.
class RulesBuilder {
public:
    // Registers an empty set of rules for T and returns it for the caller to fill. The reference
    // stays good while the map grows or is moved, because the rules live on the heap and the map
    // holds only a pointer to them.
    template <class T>
    NumberRules<T>& Of() {
        // The reference is taken before the pointer is moved into the map, since the move leaves
        // the local pointer empty.
        auto rules = std::make_shared<NumberRules<T>>();
        NumberRules<T>& made = *rules;
        // try_emplace keeps an entry that is already there. Without the throw, a second
        // description would go into an object that dies with this call, and the caller would be
        // left with a dangling reference.
        if (!All.try_emplace(typeid(T), std::move(rules)).second)
            throw InvalidOperationError(Format("{} is described twice", TypeName(typeid(T))));
        return made;
    }

    // The pointers have lost their type, so each must stay under the typeid of the T that it was
    // made for: NumberRulesOf casts by that key alone. A shared_ptr to void still destroys its
    // object as the type it was created with.
    AllRules All;
};

// Field appends a rule and Between sets its limits, both ends included. A rule left without
// Between would keep the default limits of 0 to -1, which no value can meet, so the two calls
// belong together.
void DescribeMatches(RulesBuilder& rules) {
    NumberRules<GameModeMeta>& mode = rules.Of<GameModeMeta>();
    mode.Field(&GameModeMeta::pregame_time).Between(0, 60);
    // The least is above 0, so neither a stopped nor a negative scale passes.
    mode.Field(&GameModeMeta::time_scale).Between(0.1, 10);
    mode.Field(&GameModeMeta::rounds_to_win).Between(1, 9);
    mode.Field(&GameModeMeta::start_money).Between(0, 1000);

    NumberRules<RoundMeta>& round = rules.Of<RoundMeta>();
    round.Field(&RoundMeta::max_basic_units_on_field).Between(0, 25);
    round.Field(&RoundMeta::max_leaders_on_field).Between(0, 5);
    round.Field(&RoundMeta::money_gain).Between(0, 1000);
    round.Field(&RoundMeta::build_phase_time).Between(1, 3600);
    round.Field(&RoundMeta::pre_battle_time).Between(0, 60);
    round.Field(&RoundMeta::max_battle_time).Between(1, 600);
    round.Field(&RoundMeta::post_battle_time).Between(0, 60);
    round.Field(&RoundMeta::post_round_time).Between(0, 60);

    NumberRules<SuddenDeathMeta>& suddenDeath = rules.Of<SuddenDeathMeta>();
    suddenDeath.Field(&SuddenDeathMeta::check_after_time).Between(0, 600);
    suddenDeath.Field(&SuddenDeathMeta::grace_time_after).Between(0, 60);
    suddenDeath.Field(&SuddenDeathMeta::delay_between_damage).Between(0.1, 60);
    suddenDeath.Field(&SuddenDeathMeta::damage_flat).Between(0, Strong);
    suddenDeath.Field(&SuddenDeathMeta::damage_from_hp).Between(0, 1);

    NumberRules<GameRewardMeta>& reward = rules.Of<GameRewardMeta>();
    // A delta may take away as well as give, hence the negative half.
    reward.Field(&GameRewardMeta::league_points_delta).Between(-1000, 1000);
    reward.Field(&GameRewardMeta::league_points_per_10_power_difference).Between(-1000, 1000);
    reward.Field(&GameRewardMeta::pvp_rating_delta).Between(-1000, 1000);

    // A level is the number of a lootbox.
    const auto lootboxes = static_cast<double>(LootboxMetaId::GOLDEN_BIG);
    NumberRules<SeededLootboxReward>& seeded = rules.Of<SeededLootboxReward>();
    seeded.Field(&SeededLootboxReward::base_lootbox_level).Between(1, lootboxes);
    seeded.Field(&SeededLootboxReward::max_lootbox_level).Between(1, lootboxes);
    // Both fields must have their range by now: Order looks up the two rules and throws when one
    // is missing. Equal levels pass, while a base of 5 with a maximum of 3 is refused even if each
    // is within its own range.
    seeded.Order(&SeededLootboxReward::base_lootbox_level, &SeededLootboxReward::max_lootbox_level);
    // The braced list needs all its member pointers to be of one type, so a bonus of another type
    // has to be declared on its own. The limits are the same distance either way from 0, so a
    // bonus may also be negative.
    for (const auto bonus : {&SeededLootboxReward::win_round_bonus, &SeededLootboxReward::lost_round_bonus,
                             &SeededLootboxReward::draw_round_bonus, &SeededLootboxReward::all_units_alive_bonus,
                             &SeededLootboxReward::n_units_alive_bonus})
        seeded.Field(bonus).Between(-lootboxes, lootboxes);
    // The same top as max_basic_units_on_field above, but written out separately, so raising one
    // does not raise the other.
    seeded.Field(&SeededLootboxReward::n_units_alive_threshold).Between(0, 25);

    NumberRules<SlotMeta>& slot = rules.Of<SlotMeta>();
    // Each axis allows the ten values 0 to 9.
    slot.Field(&SlotMeta::position_x).Between(0, 9);
    slot.Field(&SlotMeta::position_y).Between(0, 9);
    slot.Field(&SlotMeta::priority).Between(-10, 10);

    NumberRules<Config>& config = rules.Of<Config>();
    config.Field(&Config::matchmaking_update_delay).Between(0, 60);
    // Unlike the delay above, this one may not be 0.
    config.Field(&Config::game_update_delay).Between(0.01, 1);

    NumberRules<MatchmakingSettings>& matchmaking = rules.Of<MatchmakingSettings>();
    matchmaking.Field(&MatchmakingSettings::bot_distance_threshold).Between(0, Plenty);
    matchmaking.Field(&MatchmakingSettings::bot_power_bias).Between(-100, 100);
    matchmaking.Field(&MatchmakingSettings::recent_opponents_memory_size).Between(0, 100);
    matchmaking.Field(&MatchmakingSettings::recent_player_distance_penalty).Between(0, Plenty);
    matchmaking.Field(&MatchmakingSettings::same_player_distance_penalty).Between(0, Plenty);
    matchmaking.Field(&MatchmakingSettings::streak_to_power_multiplier).Between(0, 100);

    NumberRules<PveLadderSettings>& ladder = rules.Of<PveLadderSettings>();
    ladder.Field(&PveLadderSettings::points_per_win).Between(0, Plenty);
    ladder.Field(&PveLadderSettings::difficulty_per_win).Between(0, 100);
    ladder.Field(&PveLadderSettings::points_difficulty_bonus_mul).Between(0, 100);

    NumberRules<BossSettings>& bosses = rules.Of<BossSettings>();
    // The boss feature adds this interval to the present time to get the next roll. With 0 the
    // next roll would be due at once, and every tick would roll again.
    bosses.Field(&BossSettings::boss_update_interval_seconds).Between(60, Year);
    // With 0 attempts a difficulty can still be fought by watching an advertisement, which needs
    // no attempt.
    for (const auto attempts :
         {&BossSettings::attempts_easy, &BossSettings::attempts_normal, &BossSettings::attempts_hard})
        bosses.Field(attempts).Between(0, 100);
}

// UnitKind, Attack and Spell are what a unit is made from, and UnitMeta is what the Unit
// constructor makes of them. Each has its own limits: a kind with 60,000 hit points is within its
// range, but at a strength of 2 its base_hp of 120,000 is above the limit for UnitMeta.
void DescribeUnits(RulesBuilder& rules) {
    NumberRules<UnitMeta>& unit = rules.Of<UnitMeta>();
    unit.Field(&UnitMeta::start_hp).Between(0, Strong);
    unit.Field(&UnitMeta::base_hp).Between(0, Strong);
    unit.Field(&UnitMeta::base_damage_min).Between(0, Strong);
    unit.Field(&UnitMeta::base_damage_max).Between(0, Strong);
    unit.Order(&UnitMeta::base_damage_min, &UnitMeta::base_damage_max);
    unit.Field(&UnitMeta::action_rate_min).Between(0, 10);
    unit.Field(&UnitMeta::action_rate_max).Between(0, 10);
    // The Unit constructor gives both rates the same value, which an ordering allows.
    unit.Order(&UnitMeta::action_rate_min, &UnitMeta::action_rate_max);
    unit.Field(&UnitMeta::base_priority).Between(-10, 10);
    unit.Field(&UnitMeta::hit_delay).Between(0, 10);
    unit.Field(&UnitMeta::power).Between(0, Plenty);
    // The top follows Unit::MaxLevel, so a change to that constant moves this limit too.
    unit.Field(&UnitMeta::level).Between(0, Unit::MaxLevel);
    // TierOf gives 1 to 4; a 0 passes here as well.
    unit.Field(&UnitMeta::upgrade_tier).Between(0, 4);
    // This may be 0, although a spell's own cooldown starts at 0.5: the Unit constructor sets the
    // field only for a kind that has a spell.
    unit.Field(&UnitMeta::activation_cooldown).Between(0, 600);
    rules.Of<RuleParameter>().Field(&RuleParameter::value).Between(-Strong, Strong);

    NumberRules<InfusionSettings>& infusion = rules.Of<InfusionSettings>();
    // No order is declared among the three, so 10, 5 and 20 would pass.
    for (const auto copies : {&InfusionSettings::units_required_for_t1, &InfusionSettings::units_required_for_t2,
                              &InfusionSettings::units_required_for_t3})
        infusion.Field(copies).Between(1, 1000);

    // Both ends of a range count as inside, so a range cannot say "above 0". Where a note leaves
    // that to Content, the 0 gets through here and has to be stopped there. For a list such as
    // tier_strength the limits apply to each item.
    NumberRules<Content>& content = rules.Of<Content>();
    content.Field(&Content::level_growth).Between(0, 2);
    // Content checks that each is above 0.
    content.Field(&Content::tier_strength).Between(0, 100);
    content.Field(&Content::team_tokens_per_round).Between(0, 1000);
    content.Field(&Content::any_unit_from_crowns).Between(0, Plenty);

    NumberRules<UnitKind>& kind = rules.Of<UnitKind>();
    // Content checks that hit points are above 0.
    kind.Field(&UnitKind::hp).Between(0, Strong);
    kind.Field(&UnitKind::priority).Between(-10, 10);
    // Five rows, with 0 at the front.
    kind.Field(&UnitKind::row).Between(0, 4);
    // These are shares, so 1 is the whole: thorns of 1 return all of an attack's damage.
    kind.Field(&UnitKind::thorns).Between(0, 1);
    kind.Field(&UnitKind::rage).Between(0, 1);

    NumberRules<Attack>& attack = rules.Of<Attack>();
    attack.Field(&Attack::damage).Between(0, Strong);
    attack.Field(&Attack::heal).Between(0, Strong);
    // Content checks that the rate is above 0.
    attack.Field(&Attack::rate).Between(0, 10);
    attack.Field(&Attack::hit_delay).Between(0, 10);
    attack.Field(&Attack::crit_chance).Between(0, 1);
    attack.Field(&Attack::splash).Between(0, 1);
    attack.Field(&Attack::lifesteal).Between(0, 1);

    // The fields mutes and sprouts cannot be given a range, because DataNumber leaves out bool and
    // Field would not compile for them.
    NumberRules<Effect>& effect = rules.Of<Effect>();
    effect.Field(&Effect::damage).Between(0, Strong);
    effect.Field(&Effect::heal).Between(0, Strong);
    effect.Field(&Effect::shield).Between(0, Strong);
    // A share of -1 would leave a unit without damage or rate.
    effect.Field(&Effect::might).Between(-0.9, 10);
    // Taken alone, a haste of -0.9 turns a rate of 2 into 0.2, and a haste of 10 turns it into 22.
    effect.Field(&Effect::haste).Between(-0.9, 10);
    effect.Field(&Effect::stun).Between(0, 60);
    effect.Field(&Effect::priority).Between(-10, 10);
    effect.Field(&Effect::revive).Between(0, 1);

    rules.Of<Spell>().Field(&Spell::cooldown).Between(0.5, 600);

    NumberRules<BotSkill>& bot = rules.Of<BotSkill>();
    bot.Field(&BotSkill::care).Between(0, 1);
    bot.Field(&BotSkill::hesitation).Between(0.1, 60);

    rules.Of<Rival>().Field(&Rival::crowns).Between(0, Plenty);
}

void DescribeRewards(RulesBuilder& rules) {
    NumberRules<RewardContent>& content = rules.Of<RewardContent>();
    content.Field(&RewardContent::gold).Between(0, Plenty);
    content.Field(&RewardContent::seeds).Between(0, Plenty);
    content.Field(&RewardContent::team_tokens).Between(0, Plenty);
    // A reward may hold no gold, but an entry for a unit has to give at least one copy.
    rules.Of<RewardUnit>().Field(&RewardUnit::duplicates).Between(1, Plenty);

    NumberRules<Melon>& melon = rules.Of<Melon>();
    melon.Field(&Melon::min_duplicates).Between(1, 1000);
    melon.Field(&Melon::max_duplicates).Between(1, 1000);
    // Three to three copies pass, five to three do not, though both numbers are within 1 to 1000.
    melon.Order(&Melon::min_duplicates, &Melon::max_duplicates);

    NumberRules<LootboxItemMeta>& item = rules.Of<LootboxItemMeta>();
    item.Field(&LootboxItemMeta::min_duplicates).Between(1, 1000);
    item.Field(&LootboxItemMeta::max_duplicates).Between(1, 1000);
    item.Order(&LootboxItemMeta::min_duplicates, &LootboxItemMeta::max_duplicates);
    item.Field(&LootboxItemMeta::weight).Between(0, 1000);
    rules.Of<LootboxMeta>().Field(&LootboxMeta::existing_units_weight_bonus).Between(0, 1000);

    rules.Of<TrophyRoadItemMeta>().Field(&TrophyRoadItemMeta::required).Between(0, Plenty);
    rules.Of<ChallengeMeta>().Field(&ChallengeMeta::goal).Between(1, Plenty);

    NumberRules<ChallengesSettings>& challenges = rules.Of<ChallengesSettings>();
    challenges.Field(&ChallengesSettings::daily_challenges_ad_rolls).Between(0, 100);
    // Each player holds that many challenges.
    challenges.Field(&ChallengesSettings::n_challenges_at_a_time).Between(1, 30);
    // This may be more than a player holds at a time, since its top is 100 and that of the field
    // above is 30.
    challenges.Field(&ChallengesSettings::n_challenges_for_final_reward).Between(1, 100);

    // The last minute of a day is 23:59; midnight has to be written as 0:00, because an hour of 24
    // is refused.
    NumberRules<HourMinute>& time = rules.Of<HourMinute>();
    time.Field(&HourMinute::hour).Between(0, 23);
    time.Field(&HourMinute::minute).Between(0, 59);
    // Rules are found by the exact type, so the ranges of HourMinute do not carry over and are
    // repeated here.
    NumberRules<WeekdayHourMinute>& weekTime = rules.Of<WeekdayHourMinute>();
    weekTime.Field(&WeekdayHourMinute::weekday).Between(0, 6);
    weekTime.Field(&WeekdayHourMinute::hour).Between(0, 23);
    weekTime.Field(&WeekdayHourMinute::minute).Between(0, 59);
}

void DescribeProfiles(RulesBuilder& rules) {
    NumberRules<ProfileSettings>& profile = rules.Of<ProfileSettings>();
    profile.Field(&ProfileSettings::initial_gold).Between(0, Plenty);
    profile.Field(&ProfileSettings::initial_seeds).Between(0, 1000);
    // No order ties this to initial_seeds, so a profile may start with 50 seeds where
    // max_restored_seeds is 20.
    profile.Field(&ProfileSettings::max_restored_seeds).Between(0, 1000);
    // From one second to 2,592,000, which is thirty days.
    profile.Field(&ProfileSettings::seeds_restore_cooldown_seconds).Between(1, 30 * Day);
    profile.Field(&ProfileSettings::duels_capacity).Between(0, 100);
    profile.Field(&ProfileSettings::water_gatherings_capacity).Between(0, 100);
    profile.Field(&ProfileSettings::old_profile_networth_to_golden_lootbox_ratio).Between(0, Plenty);

    // Unix seconds, of which 0 means none; up to the year 2100.
    NumberRules<PromocodeMeta>& code = rules.Of<PromocodeMeta>();
    // The limit is above 2,147,483,647, the greatest 32-bit int, so the literal takes a wider
    // type; a double holds it exactly.
    code.Field(&PromocodeMeta::since).Between(0, 4'102'444'800);
    // There is no ordering with since, because it would refuse a code that has a start and an
    // until of 0, which means no end.
    code.Field(&PromocodeMeta::until).Between(0, 4'102'444'800);

    rules.Of<LeagueMeta>().Field(&LeagueMeta::max_players_per_leaderboard).Between(1, 1000);
    NumberRules<LeaderboardSettings>& leaderboard = rules.Of<LeaderboardSettings>();
    // At least a minute, as for the bosses, while the cooldowns below may be 0.
    leaderboard.Field(&LeaderboardSettings::league_update_interval_seconds).Between(60, Year);
    leaderboard.Field(&LeaderboardSettings::duels_max).Between(0, 100);
    leaderboard.Field(&LeaderboardSettings::duels_cooldown_seconds).Between(0, Year);
    leaderboard.Field(&LeaderboardSettings::gather_max).Between(0, 100);
    leaderboard.Field(&LeaderboardSettings::gather_cooldown_seconds).Between(0, Year);

    NumberRules<TeamsSettings>& teams = rules.Of<TeamsSettings>();
    teams.Field(&TeamsSettings::competition_duration_days).Between(1, 365);
    teams.Field(&TeamsSettings::min_players_in_team).Between(1, 1000);
    teams.Field(&TeamsSettings::challenge_1_threshold_points_per_player).Between(0, Plenty);
    teams.Field(&TeamsSettings::challenge_2_threshold_points_per_player).Between(0, Plenty);
    // The second threshold may equal the first but not be below it: 100 and 100 pass, 100 and 80
    // do not.
    teams.Order(&TeamsSettings::challenge_1_threshold_points_per_player,
                &TeamsSettings::challenge_2_threshold_points_per_player);
    teams.Field(&TeamsSettings::last_team_bonus_players_lag_threshold).Between(0, 1000);
    teams.Field(&TeamsSettings::last_team_bonus_tokes_multiplier).Between(0, 100);

    NumberRules<ShopItemMeta>& item = rules.Of<ShopItemMeta>();
    item.Field(&ShopItemMeta::order).Between(0, 1000);
    item.Field(&ShopItemMeta::price_gold).Between(0, Plenty);
    // The share taken off.
    item.Field(&ShopItemMeta::discount_percentage).Between(0, 1);
    item.Field(&ShopItemMeta::cooldown_seconds).Between(0, Year);
    item.Field(&ShopItemMeta::time_limit_seconds).Between(0, Year);

    NumberRules<ShopSettings>& shop = rules.Of<ShopSettings>();
    shop.Field(&ShopSettings::update_cost).Between(0, Plenty);
    shop.Field(&ShopSettings::n_duplicates).Between(1, 1000);
    shop.Field(&ShopSettings::poll_shop_update_interval_seconds).Between(0, Day);
}

} // namespace

// C++ initialises the static once, even when several threads call at the same time. If a Describe
// function throws, for a type described twice or an ordering without a range, the exception
// reaches the caller and the next call starts over.
const std::unordered_map<std::type_index, std::shared_ptr<const void>>& Detail::AllNumberRules() {
    static const AllRules all = [] {
        // The order of the four calls does not matter, as each record type is described in only
        // one of them.
        RulesBuilder rules;
        DescribeMatches(rules);
        DescribeUnits(rules);
        DescribeRewards(rules);
        DescribeProfiles(rules);
        // All is a member and not a local variable of its own, so a plain return would copy the
        // map.
        return std::move(rules.All);
    }();
    // The map lives in a static, so the references that NumberRulesOf hands out stay valid between
    // calls.
    return all;
}

} // namespace Standin
