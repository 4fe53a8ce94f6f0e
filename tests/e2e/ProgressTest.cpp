/*
 * Follows a player's progress along the trophy road, through a week of daily gifts and through the
 * challenges, checking that rewards are paid once and that badges and popups appear when due.
 * Cheat messages bring the state about quickly, taps claim what it offers, and the server's
 * profile confirms the payment. The fixture fixes the clock at local noon, and moves it on by a
 * day only while the game is stopped. Several tests repeat a claim after a restart to show that
 * the server, and not just the screen, refuses a second payment.
 */
#include "engine/os/Notifications.h"
#include "engine/os/Platform.h"
#include "engine/text/Localization.h"
#include "framework/debugger/DebuggerLogHandler.h"
#include "protocol/messages/Challenges.h"
#include "protocol/messages/Cheats.h"
#include "protocol/messages/Rewards.h"
#include "support/DebugActions.h"
#include "support/MatchTest.h"

using namespace Protocol;
using testing::Contains, testing::HasSubstr;

namespace {

/// The trophy road, the daily gifts and the challenges.
struct ProgressTest : MatchTest {
    ProgressTest() {
        // Popups are switched on for these tests, since several wait for one to open by itself.
        // PopupsWaitForTheHomeScreenAndForEachOther turns them off again near its end.
        AllowsPopups = true;
        // Noon wherever this runs, so that neither the day nor the challenges change in the middle of a test.
        constexpr double NoonUtc = 1'780'315'200;
        // Subtracting the offset turns noon UTC into noon on the local clock: two hours east of
        // UTC, 7200 seconds come off, and the clock stands at 10:00 UTC, which is 12:00 there.
        TestClock.SetUnixTime(NoonUtc - Engine::Platform::UtcOffsetSeconds(NoonUtc));
    }

    void StartWithCrowns(int crowns) {
        StartAtMenu();
        Send(C2SCheatAddCrowns{.delta = crowns});
    }

    /// On the server, and on the counter once the coins have landed.
    void ExpectGold(int gold, Caller caller = Caller::current()) {
        EXPECT_EQ(Server().Player().Profile().gold, gold) << "line " << caller.line();
        WaitUntil([&] { return TextOf("top-bar/gold") == std::to_string(gold); }, Patience, caller);
    }

    void GoBack() {
        Tap("header/back");
        WaitForScreen("HomeScreen");
    }

    // Leaves the game stopped, so a start must follow before the next tap. The clock moves by
    // exactly 24 hours, from noon to noon, which crosses one midnight.
    void SleepADay() {
        Stop();
        TestClock.Advance(24 * 3600);
    }

    void Shoot(const std::string& name) {
        Advance(0.6);
        Screenshot(name);
    }
};

TEST_F(ProgressTest, CrownsRunAlongTheRoadAndItsStopsPayOnce) {
    StartAtMenu();
    EXPECT_FALSE(IsVisible("trophy-road/badge"));
    // The stops that open a feature or a league are passed on the way: the league's welcome comes at once.
    Send(C2SCheatAddCrowns{.delta = 100});
    TakeRewards();
    WaitForScreen("PromotionScreen");
    EXPECT_EQ(TextOf("promotion-popup/name"), "Bronze League");
    Shoot("road-promotion");
    Tap("promotion-popup/close");
    WaitFor("trophy-road/badge");
    WaitFor("tab-bar/home/badge");
    Shoot("road-home");

    Tap("trophy-road");
    // The counter must be seen at 45 and still be there 0.2 seconds later, which shows that it
    // pauses at that stop instead of running through. At 100 it has arrived.
    for (const char* stop : {"45", "100"}) {
        WaitUntil([&] { return TextOf("total/crowns") == stop; });
        Advance(0.2);
        EXPECT_EQ(TextOf("total/crowns"), stop);
    }
    Shoot("road-reached");
    // Five stops are reached: four were already settled on the way and one waits for a tap. After
    // the claim below, the four become five.
    EXPECT_EQ(Target("sign/waiting").Matches().Count(), 1);
    EXPECT_EQ(Target("sign/claimed").Matches().Count(), 4);

    Scroll("road-page/scroll", {30, 0});
    WaitFor("to-left");
    Shoot("road-end");
    Tap("to-left");
    WaitUntilGone("to-left");
    WaitFor("marker");

    Tap("foot/claim");
    TakeRewards();
    Shoot("road-claimed");
    EXPECT_EQ(TopScreen(), "RoadScreen");
    EXPECT_EQ(Target("sign/claimed").Matches().Count(), 5);
    EXPECT_FALSE(IsVisible("foot/claim"));
    GoBack();
    ExpectGold(350);

    // The same claim is sent again after a restart. No reward screen may open, the gold must still
    // be 350, and the three bronze cards must not have doubled.
    StartAtMenu();
    Send(C2STrophyRoadClaimAvailableItems{});
    Advance(2);
    EXPECT_EQ(TopScreen(), "HomeScreen");
    EXPECT_FALSE(IsVisible("trophy-road/badge"));
    ExpectGold(350);
    EXPECT_EQ(Server().Player().Profile().FindCard(UnitBase::SHELL)->bronze, 3);
}

TEST_F(ProgressTest, ARealWinMovesTheRoadAndTheChallenges) {
    StartWithCrowns(60);
    // What 60 crowns have earned is cleared away first, so that the badges seen after the match
    // come from the match alone. The win then adds 30 crowns, which makes the 90 awaited below.
    Send(C2STrophyRoadClaimAvailableItems{});
    TakeRewards();
    WaitUntilGone("trophy-road/badge");

    WinMatch();
    TakeRewards();
    WaitUntil([&] { return TextOf("trophy-road/crowns") == "90"; });
    WaitForScreen("PromotionScreen"); // passed at 75
    Tap("promotion-popup/close");
    WaitFor("home-page/challenges/badge");
    EXPECT_FALSE(IsVisible("trophy-road/badge")) << "the stop at 90 opens the boss, and leaves nothing to claim";
    // Read after the match has paid out, so that the 60 checked at the end is the challenge's
    // reward and nothing else.
    const int gold = Server().Player().Profile().gold;

    Tap("home-page/challenges");
    EXPECT_EQ(TextOf("card[2]/progress"), "1 | / | 4");
    EXPECT_FALSE(IsVisible("card[2]/claim"));
    Shoot("challenges-after-match");
    Tap("card[0]/claim");
    TakeRewards();
    GoBack();
    ExpectGold(gold + 60);
}

TEST_F(ProgressTest, OneGiftIsClaimedEachDayAndFromTheSecondDayItPopsUp) {
    StartWithCrowns(30);
    WaitFor("daily-reward/badge");
    Tap("daily-reward");
    Tap("daily-popup/day[0]/today");
    TakeRewards();
    WaitFor("daily-popup/tomorrow");
    Tap("daily-popup/close");
    ExpectGold(350);

    StartAtMenu();
    // Neither the gift already taken nor tomorrow's may be had today: both requests go straight to
    // the server, past the popup's buttons, and the gold stays at 350.
    for (const int day : {0, 1})
        Send(C2SDailyRewardsClaim{.id = DailyRewardId(day)});
    EXPECT_FALSE(IsVisible("daily-reward/badge"));
    ExpectGold(350);

    SleepADay();
    StartAtMenu();
    WaitForScreen("DailyScreen");
    Shoot("daily");
    Tap("daily-popup/close");
    // Two seconds on the home screen show that the popup, once closed, does not open again by
    // itself.
    Advance(2);
    EXPECT_EQ(TopScreen(), "HomeScreen");

    const int seeds = Server().Player().Profile().seeds;
    Tap("daily-reward");
    Tap("daily-popup/claim");
    TakeRewards();
    EXPECT_EQ(Server().Player().Profile().seeds, seeds + 2);

    // The rest of the week, and the next begins.
    for (int day = 2; day < 7; ++day) {
        Send(C2SCheatDailyRewardsNext{});
        Tap("daily-popup/claim");
        TakeRewards();
    }
    WaitFor("last-day/claimed");
    Shoot("daily-complete");
    Send(C2SCheatDailyRewardsNext{});
    WaitFor("daily-popup/day[0]/today");
    EXPECT_FALSE(IsVisible("daily-popup/claimed"));
}

TEST_F(ProgressTest, PopupsWaitForTheHomeScreenAndForEachOther) {
    StartWithCrowns(30);
    // Today's gift is taken first, so that the daily popup seen later comes from the cheat that
    // brings the next one.
    Send(C2SDailyRewardsClaim{.id = DailyRewardId(0)});
    TakeRewards();
    OpenTab("cards");
    // Both popups fall due while another tab is open, and must hold back there. On the home screen
    // the promotion comes first, and the daily gift follows once it is closed.
    Send(C2SCheatDailyRewardsNext{});
    Send(C2SCheatSetLeague{.league = LeagueMetaId::GOLD});
    Advance(2);
    EXPECT_EQ(TopScreen(), "CollectionScreen");

    OpenTab("home");
    Advance(2);
    EXPECT_EQ(TopScreen(), "PromotionScreen");
    Tap("promotion-popup/close");
    WaitForScreen("DailyScreen");

    // The gift brought by the cheat has not been claimed, yet with the switch off the home screen
    // stays clear.
    AllowsPopups = false;
    StartAtMenu();
    Advance(2);
    EXPECT_EQ(TopScreen(), "HomeScreen");
}

TEST_F(ProgressTest, ChallengesAreClaimedAndReRolledUpToTheGrandPrize) {
    StartWithCrowns(60);
    Tap("home-page/challenges");
    EXPECT_EQ(TextOf("card[0]/description"), "Win 1 battle");
    Shoot("challenges");

    Send(C2SCheatCompleteChallenges{});
    Tap("card[0]/claim");
    TakeRewards();
    Shoot("challenges-ready");
    for (const std::string card : {"card[1]", "card[2]"}) {
        Tap(card + "/claim");
        TakeRewards();
    }
    // Three cards count for three of the four steps to the grand prize, so a fourth challenge has
    // to come from a re-roll.
    EXPECT_EQ(TextOf("final/progress"), "3 | / | 4");

    Tap("card[1]/re-roll");
    WatchAd();
    WaitFor("card[1]/progress", 60);
    EXPECT_TRUE(IsVisible("card[0]/re-roll"));
    Send(C2SCheatCompleteChallenges{});
    Tap("card[1]/claim");
    TakeRewards();
    GoBack();
    WaitFor("home-page/challenges/badge");
    // Taken before the grand prize is claimed, and expected unchanged after it and after the
    // repeated requests. The prize itself thus adds no gold, and neither do second claims of the
    // four challenges.
    const int gold = Server().Player().Profile().gold;
    EXPECT_GE(gold, 250 + 60 + 100);

    StartAtMenu();
    Tap("home-page/challenges");
    Tap("final/claim");
    TakeRewards();
    WaitFor("final/claimed");
    Shoot("challenges-done");

    StartAtMenu();
    Send(C2SChallengesClaimFinal{});
    for (const int id : {1, 2, 3, 4})
        Send(C2SClaimChallenge{.challenge = ChallengeInstanceId(id)});
    EXPECT_FALSE(IsVisible("reward-page"));
    EXPECT_FALSE(IsVisible("home-page/challenges/badge"));
    ExpectGold(gold);

    SleepADay();
    StartAtMenu();
    Tap("home-page/challenges");
    EXPECT_EQ(TextOf("final/progress"), "0 | / | 4");
    WaitFor("card[2]/progress");
}

// Under the cards, once all are claimed, the last line says what is left: the grand prize, one more challenge while a
// video can bring one, and that all is done only once nothing is.
TEST_F(ProgressTest, TheLineUnderTheChallengesSaysWhatIsLeft) {
    StartWithCrowns(60);
    Send(C2SCheatCompleteChallenges{});
    Tap("home-page/challenges");
    for (const std::string card : {"card[0]", "card[1]", "card[2]"}) {
        Tap(card + "/claim");
        TakeRewards();
    }
    const Handle<Engine::StringTable> texts = Engine::StringTable::Find("Challenges");
    // One round of watching a video, completing the new challenge and claiming it. The test runs
    // it twice: the first brings the fourth claim and with it the prize, the second uses up the
    // last offer.
    const auto rollAndClaim = [&] {
        Tap("card[0]/re-roll");
        WatchAd();
        WaitFor("card[0]/progress", 60);
        Send(C2SCheatCompleteChallenges{});
        Tap("card[0]/claim");
        TakeRewards();
    };
    WaitFor("card[0]/re-roll");
    Shoot("challenges-claimed");
    // Lines are compared with the string table and not with literal text, so rewording a
    // translation does not break the test.
    EXPECT_NE(TextOf("all-done"), texts->Text("all-done")) << "under offers of one more";
    EXPECT_THAT(TextOf("all-done"), HasSubstr(texts->Text("re-roll")));

    rollAndClaim();
    WaitFor("final/claim");
    Shoot("challenges-prize-ready");
    EXPECT_EQ(TextOf("all-done"), texts->Text("claim-prize"));
    Tap("final/claim");
    TakeRewards();
    EXPECT_THAT(TextOf("all-done"), HasSubstr(texts->Text("re-roll")));

    rollAndClaim();
    WaitFor("card[0]/done");
    Shoot("challenges-all-done");
    EXPECT_FALSE(IsVisible("card[1]/re-roll"));
    EXPECT_EQ(TextOf("all-done"), texts->Text("all-done"));
}

TEST_F(ProgressTest, TheWeeksNotificationsCanBeReadInTheDebugger) {
    using namespace HVUtils::Debugger;
    StartWithCrowns(60);
    const auto log =
        GetOrCreateInstance()->Menu().GetOrCreateNode("Logs/Notifications").Widget.As<DebuggerLogHandler>();
    List<std::string> lines;
    for (const auto& message : log->Messages())
        lines.push_back(message.Text);
    // The full timestamp can be written out because the fixture has fixed the clock. Contains
    // accepts the line at any position in the log.
    EXPECT_THAT(lines, Contains(HasSubstr("2026-06-01 19:00:00 Local New challenges! SmallIcon=icon_small")));
    EXPECT_THAT(lines, Contains(HasSubstr("2026-06-07 19:00:00 Local")));

    const auto& pending = Find<Engine::NotificationManager>("notifications")->PendingNotifications();
    // An assertion and not an expectation, since front() on an empty list would be undefined. The
    // debug action adds one notification to the 13, and seven seconds later it is no longer
    // pending.
    ASSERT_EQ(pending.Count(), 13);
    EXPECT_THAT(pending.front()->Notification.Body, HasSubstr(Server().Player().Profile().name));
    RunDebugAction("Test/Notification Both");
    EXPECT_EQ(pending.Count(), 14);
    Advance(7);
    EXPECT_EQ(pending.Count(), 13);
}

TEST_F(ProgressTest, WhatIsLockedOrMissingHasAnEmptyState) {
    StartAtMenu();
    EXPECT_FALSE(IsVisible("daily-reward"));
    // The home screen offers no way in while the gifts are locked, so a deep link opens the screen
    // directly.
    Engine::Platform::ActivateDeepLink("tarnwick://app?screen=daily");
    WaitFor("daily-popup/locked");
    Shoot("daily-locked");
    Receive(S2CDailyRewardsStatus{.items = MakeRef<List<Ref<DailyRewardItem>>>(), .unlocked = true});
    WaitFor("daily-popup/empty");

    const auto days = MakeRef<List<Ref<DailyRewardItem>>>();
    // Id 10 has no entry in the game's data, and exactly one message must say so. The label shows
    // 11 because ids count from 0 and days from 1.
    days->push_back(MakeRef<DailyRewardItem>(DailyRewardItem{.id = DailyRewardId(10)}));
    Receive(S2CDailyRewardsStatus{.items = days, .unlocked = true});
    EXPECT_EQ(TextOf("last-day/number"), "11");
    EXPECT_EQ(Logged.Take("Missing daily reward for index 10 in Meta"), 1);

    Engine::Platform::ActivateDeepLink("tarnwick://app?screen=challenges");
    WaitFor("challenges-page/locked");
    S2CChallengesStatus status = *S2CChallengesStatus::WithEmptyLists();
    status.challenges_unlocked = true;
    status.reward = RewardContent::WithEmptyLists();
    // The list keeps what was added before, so the second call sends two challenges. The first of
    // them cannot be shown, and the second therefore takes card[0].
    const auto add = [&](ChallengeMetaId id) {
        status.challenges->push_back(
            MakeRef<ChallengeState>(ChallengeState{.id = ChallengeInstanceId(1), .meta_id = id}));
        Receive(status);
    };
    add(ChallengeMetaId::DUELS_WON_HARD);
    EXPECT_EQ(Logged.Take("Using fallback"), 1);
    WaitFor("challenges-page/empty");
    EXPECT_FALSE(IsVisible("final"));
    Shoot("challenges-empty");
    add(ChallengeMetaId::KILL_UNITS_EASY);
    WaitFor("final");
    EXPECT_EQ(TextOf("card[0]/description"), "Defeat 15 enemies");
    // The open card must change its text at once, with no new status from the server.
    Engine::Localization::SelectLocale("ru");
    EXPECT_EQ(TextOf("card[0]/description"), "Одолей 15 врагов");
}

} // namespace
