/*
 * Checks the server's rules for names, looks, promo codes, seeds, rewards, upgrades, leagues and
 * the trophy road by playing one logged-in player against it. A test sends requests with Ask,
 * which lets the server answer before it returns, and then reads the newest message of a kind
 * through Last. Received grows until it is cleared or a new login empties it, so Last may also
 * find a message from before the latest request.
 */
#include "standin/ServerTest.h"

using namespace Protocol;

namespace {

class StandinProfile : public ServerTest {
protected:
    void SetUp() override { LogIn(); }

    Ref<CollectionUnit> Card(UnitBase base) {
        return Standin::FindBy(Last<S2CCollectionStatus>()->cards, &CollectionUnit::base, base);
    }
};

TEST_F(StandinProfile, NamesAreChecked) {
    // Each name breaks a different rule: empty, two letters once trimmed, 17 characters, a line
    // break, markup.
    for (const char* name : {"", "  ab  ", "seventeen letters", "two\nlines", "<b>Bold"})
        EXPECT_EQ(RefusalOf(C2SUpdateName{.name = name}), ErrorCode::INVALID_NAME) << name;
    Received.clear();
    // The 16 characters between the spaces take 31 bytes in UTF-8, so the limit has to count
    // characters, and only after trimming.
    Ask(C2SUpdateName{.name = " Шестнадцать букв "});
    EXPECT_EQ(Names(), "NAME_UPDATED PROFILE");
    EXPECT_EQ(*Last<S2CNameUpdated>()->name, "Шестнадцать букв");
}

TEST_F(StandinProfile, OnlyOwnedLooksCanBeSelected) {
    Ask(C2SSelectProfileAvatar{.avatar = AvatarMetaId(9)});
    EXPECT_EQ(Last<S2CProfile>()->profile->avatar->value, 1);
    Ask(C2SCheatProfileAvatarsTitlesBanners{});
    Ask(C2SSelectProfileAvatar{.avatar = AvatarMetaId(9)});
    EXPECT_EQ(Last<S2CProfileAvatarStatus>()->avatar->value, 9);
}

TEST_F(StandinProfile, APromoCodeWorksOnce) {
    // The leading space and the small letters still have to match the code spelled WELCOME below.
    Ask(C2SActivatePromocode{.promocode = PromocodeId(" welcome")});
    EXPECT_EQ(Last<S2CClaimedUnclaimedRewards>()->rewards->front()->added_gold, 500);
    LogIn();
    for (const char* code : {"WELCOME", "HARVEST", "nonsense"})
        EXPECT_EQ(RefusalOf(C2SActivatePromocode{.promocode = PromocodeId(code)}), ErrorCode::INVALID_PROMOCODE)
            << code;
    // 250 gold at the start plus 500 from the single accepted code.
    EXPECT_EQ(Last<S2CCurrencyStatus>()->gold, 750);
}

TEST_F(StandinProfile, SeedsGrowBackToTheLimitEvenWhileAway) {
    const int64_t due = Last<S2CCurrencyStatus>()->next_seeds_at.value();
    Advance(599);
    EXPECT_EQ(Last<S2CCurrencyStatus>()->seeds, 3);
    // 630 seconds have now passed, so one interval of 600 is complete. The next due time moves on
    // from the old one by exactly 600, so the 30 seconds beyond it still count.
    Advance(31);
    EXPECT_EQ(Last<S2CCurrencyStatus>()->seeds, 4);
    EXPECT_EQ(Last<S2CCurrencyStatus>()->next_seeds_at, due + 600);
    Server.CutLinks();
    // One jump covers a day offline, time enough for 144 seeds, yet the count stops at 5 and no
    // next time is set.
    Stall(86400);
    LogIn();
    EXPECT_EQ(Last<S2CCurrencyStatus>()->seeds, 5);
    EXPECT_EQ(Last<S2CCurrencyStatus>()->next_seeds_at, std::nullopt);
}

TEST_F(StandinProfile, WaitingRewardsAreGrantedOnceWhenClaimed) {
    for (int i = 0; i < 2; ++i)
        Ask(C2SCheatAddReward{.reward = RewardMetaId::TUTORIAL_BATTLE_REWARD});
    EXPECT_EQ(Last<S2CUnclaimedRewardsStatus>()->rewards->Count(), 2);
    // The second claim must grant nothing more: the newest claim reply lists both rewards, and the
    // gold is 250 plus 100 for each of them.
    for (int i = 0; i < 2; ++i)
        Ask(C2SClaimUnclaimedRewards{});

    const List<Ref<ClaimedReward>> claimed = *Last<S2CClaimedUnclaimedRewards>()->rewards;
    EXPECT_TRUE(claimed[0]->new_lootboxes->front()->unit->is_new_for_player);
    EXPECT_FALSE(claimed[1]->new_lootboxes->front()->unit->is_new_for_player);
    EXPECT_EQ(Card(UnitBase::HEALTHY_ANGEL)->bronze, 20);
    EXPECT_EQ(Last<S2CCurrencyStatus>()->gold, 450);
    EXPECT_TRUE(Last<S2CUnclaimedRewardsStatus>()->rewards->empty());
}

TEST_F(StandinProfile, TenCopiesBecomeOneOfTheNextTierHighestFirst) {
    // The first upgrade of BUD turns ten of the 12 silver copies into a gold one: level 12 is the
    // first of gold, and the 2 silver left over make it 14. The second turns ten bronze into a
    // third silver, which gives level 15 and leaves 1 bronze. The other three requests bring no
    // upgrade.
    Ask(C2SCheatAddCards{.base = UnitBase::BUD, .bronze = 5, .silver = 12});
    Ask(C2SCheatAddCards{.base = UnitBase::LEO, .bronze = 20});
    for (const UnitBase base : {UnitBase::BUD, UnitBase::BUD, UnitBase::BUD, UnitBase::LEO, UnitBase::PANDA})
        Ask(C2SUpgradeUnit{.unit = base});
    const auto upgrades = All<S2CUnitUpgraded>();
    ASSERT_EQ(upgrades.Count(), 2);
    EXPECT_EQ(Standin::LevelOf(*upgrades[0]->old_unit), 11);
    EXPECT_EQ(Standin::LevelOf(*upgrades[0]->new_unit), 14);
    EXPECT_EQ(Standin::LevelOf(*Card(UnitBase::BUD)), 15);
    EXPECT_EQ(Card(UnitBase::BUD)->bronze, 1);
}

TEST_F(StandinProfile, EachNewTierIsWorthMoreThanTheOneBeforeIt) {
    std::map<std::pair<UnitBase, int>, Ref<UnitMeta>> metas;
    for (const Ref<UnitMeta>& meta : *Last<S2CHello>()->meta->units)
        metas[{meta->base, meta->level}] = meta;
    for (const auto& [key, meta] : metas) {
        if (key.second != 1 || meta->type != UnitType::BASIC)
            continue;
        float previous = 0;
        // The first level of silver, gold and diamond, each of which costs ten copies of the tier before.
        for (const int level : {2, 12, 112}) {
            const UnitMeta& before = *metas.at({key.first, level - 1});
            const UnitMeta& after = *metas.at({key.first, level});
            const float gain = static_cast<float>(after.base_hp) / static_cast<float>(before.base_hp);
            // Each jump in health must beat 1.2 and also the jump before it: gains of 1.3, 1.5 and
            // 1.8 pass, while 1.5 followed by 1.4 fails.
            EXPECT_GT(gain, std::max(previous, 1.2f)) << EnumName(key.first) << " at level " << level;
            if (before.base_damage_max > 0) {
                EXPECT_GT(after.base_damage_max, before.base_damage_max) << EnumName(key.first) << " at " << level;
            }
            previous = gain;
        }
    }
}

TEST_F(StandinProfile, EachLeagueListsTheRivalsWhoseCrownsLieWithinItOnTheTrophyRoad) {
    const PublicMeta& meta = *Last<S2CHello>()->meta;
    const ProfileId own = Last<S2CHello>()->profile_id;
    // The crowns at which the road promotes to a league. An empty league gives none, so a league
    // without a next one has no upper bound.
    const auto promotion = [&](std::optional<LeagueMetaId> league) -> std::optional<int> {
        for (const Ref<TrophyRoadItemMeta>& stop : *meta.trophy_road_items)
            if (league && stop->league == league)
                return stop->required;
        return std::nullopt;
    };
    int crowns = 0;
    for (const Ref<LeagueMeta>& league : *meta.leagues) {
        SCOPED_TRACE(ToText(league->id));
        const int least = promotion(league->id).value();
        const std::optional<int> next = promotion(league->next_league);
        // A player who has just come in, and one who has since lost crowns below it.
        for (const int delta : {least + 10 - crowns, -20}) {
            // Both deltas are worked out before crowns changes: a league that starts at 100 is
            // tested at 110 and then at 90. The local count matches the server's only while
            // neither falls below 0, so a league has to start at 10 or more.
            Ask(C2SCheatAddCrowns{.delta = delta});
            crowns += delta;
            Ask(C2SCheatSetLeague{.league = league->id});
            Ask(C2SLeaderboards{});
            const LeaderboardInfo& table = *Last<S2CLeaderboards>()->leaderboard;
            EXPECT_EQ(table.league, league->id);
            ASSERT_GE(table.players->Count(), 7);
            int above = 0;
            for (int i = 0; i < table.players->Count(); ++i) {
                const PublicProfile& player = *(*table.players)[i]->profile;
                EXPECT_EQ((*table.players)[i]->rank, i + 1);
                if (i > 0) {
                    EXPECT_LE(player.crowns, (*table.players)[i - 1]->profile->crowns);
                }
                // The player's own row is exempt from the league's range, because the second delta
                // puts it 10 below. Its rank counts only rivals with strictly more crowns, so on a
                // tie the player comes first.
                if (*player.id == own) {
                    EXPECT_EQ(player.crowns, crowns);
                    EXPECT_EQ((*table.players)[i]->rank, above + 1);
                    continue;
                }
                above += player.crowns > crowns;
                EXPECT_GE(player.crowns, least) << *player.name;
                if (next) {
                    EXPECT_LT(player.crowns, *next) << *player.name;
                }
            }
        }
    }
}

// A stop that opens a feature or a league has nothing to claim: the crowns that open it also pass it, so that the road
// never offers a claim that brings nothing.
TEST_F(StandinProfile, EachStopThatOpensAFeatureIsPassedWhenItOpens) {
    const std::map<TrophyRoadItemType, std::function<bool(const TrophyRoadItemMeta&)>> isOpen{
        {TrophyRoadItemType::UNLOCK_DAILY_REWARDS, [&](auto&) { return Last<S2CDailyRewardsStatus>()->unlocked; }},
        {TrophyRoadItemType::UNLOCK_CHALLENGES,
         [&](auto&) { return Last<S2CChallengesStatus>()->challenges_unlocked; }},
        {TrophyRoadItemType::UNLOCK_BOSSES, [&](auto&) { return Last<S2CBossStatus>()->bosses_unlocked; }},
        {TrophyRoadItemType::UNLOCK_TEAMS, [&](auto&) { return Last<S2CTeamStatus>()->teams_unlocked; }},
        {TrophyRoadItemType::LEAGUE_PROMOTION,
         [&](const TrophyRoadItemMeta& stop) { return Last<S2CLeagueStatus>()->current_league == stop.league; }},
    };
    const auto isPassed = [&](const TrophyRoadItemMeta& stop) {
        return Last<S2CTrophyRoadStatus>()->claimed->Contains(*stop.id);
    };
    int crowns = 0;
    int milestones = 0;
    for (const Ref<TrophyRoadItemMeta>& stop : *Last<S2CHello>()->meta->trophy_road_items) {
        if (stop->type == TrophyRoadItemType::REWARD)
            continue;
        SCOPED_TRACE(Format("{} at {} crowns", EnumName(stop->type), stop->required));
        ASSERT_TRUE(isOpen.contains(stop->type)) << "a kind of stop that this test does not know";
        ++milestones;
        // One crown short of the stop, then exactly on it: from 40 crowns to a stop at 100 the
        // deltas are 59 and 1. The milestones must rise strictly along the list, or a later one
        // would already be open here.
        Ask(C2SCheatAddCrowns{.delta = stop->required - 1 - crowns});
        EXPECT_FALSE(isOpen.at(stop->type)(*stop));
        EXPECT_FALSE(isPassed(*stop));
        Ask(C2SCheatAddCrowns{.delta = 1});
        crowns = stop->required;
        EXPECT_TRUE(isOpen.at(stop->type)(*stop));
        EXPECT_TRUE(isPassed(*stop)) << "the road still offers it as a claim";
    }
    EXPECT_GE(milestones, 5);
}

TEST_F(StandinProfile, CheatsStayInRangeAndAResetStartsAfresh) {
    // Twice the largest int does not fit in an int, so the total has to stay large and positive
    // instead of wrapping round.
    for (int i = 0; i < 2; ++i)
        Ask(C2SCheatAddGold{.amount = std::numeric_limits<int>::max()});
    EXPECT_GT(Last<S2CCurrencyStatus>()->gold, 1'000'000);
    Ask(C2SCheatAddCrowns{.delta = -5});
    EXPECT_EQ(Last<S2CProfile>()->profile->crowns, 0);
    Ask(C2SCheatAddCards{.base = UnitBase::BUD, .bronze = -1000});
    EXPECT_FALSE(Card(UnitBase::BUD));

    Ask(C2SCheatResetProfile{});
    EXPECT_TRUE(Last<S2CHello>()->reset_tutorial);
    EXPECT_TRUE(Card(UnitBase::BUD));
    Ask(C2SCheatAddGold{.amount = 1});
    EXPECT_EQ(Last<S2CCurrencyStatus>()->gold, 251);
}

} // namespace
