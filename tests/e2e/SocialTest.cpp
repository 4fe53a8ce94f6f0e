/*
 * Plays the social features end to end: a team's competition, the leaderboard with its profiles,
 * gathering and duels, and the invitation to a friend. The tests drive the interface by the paths
 * of its objects and check both the screen and the profile that the server holds. That profile is
 * shared state: a test writes it to set the player up, and reads its gold before and after a tap
 * to learn what the tap paid.
 */
#include "engine/os/Platform.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "protocol/messages/Cheats.h"
#include "protocol/messages/Teams.h"
#include "standin/server/features/Matches.h"
#include "support/SessionTest.h"

using namespace Protocol;

namespace {

struct SocialTest : SessionTest {
    Standin::Profile& Profile() { return Server().Player().Profile(); }

    /// Straight into the Bronze League, with teams unlocked.
    void StartRanked() {
        StartAtMenu();
        Profile().crowns = 200;
        Profile().league = LeagueMetaId::BRONZE;
        // The fields above change on the server's side only; the sync and the frames after it
        // bring them to the client before a test taps anything.
        Server().Player().Sync();
        Step(RoundTripFrames);
    }

    /// The gold that tapping the target earns.
    int Earn(const Target& target) {
        const int before = Profile().gold;
        Tap(target);
        Advance(1);
        // A tap that paid nothing leaves no reward to take, and the result is then 0.
        if (Profile().gold != before)
            TakeRewards();
        return Profile().gold - before;
    }
};

TEST_F(SocialTest, ATeamIsJoinedRankedAndRewardedOnce) {
    StartRanked();
    Tap("home-page/team");
    WaitFor("join-green");
    Advance(1);
    Screenshot("team-choice");
    EXPECT_EQ(Earn("join-green/control"), 50);
    EXPECT_FALSE(IsVisible("goal1/claim"));

    Send(C2SCheatAddTeamTokens{.amount = 100});
    WaitFor("competition/first/green");
    WaitFor("competition/first/own");
    Screenshot("team-standings");
    EXPECT_EQ(Earn("goal1/claim"), 150);

    // Six and a half days, 561600 seconds, take the competition past its end before the game
    // starts again.
    TestClock.Advance(6.5 * 86400);
    StartAtMenu();
    Tap("home-page/team");
    WaitFor("goal1/claimed");
    Engine::Localization::SelectLocale("ru");
    Advance(1);
    Screenshot("team-over");
    EXPECT_EQ(Earn("claim-prize"), 500);
    const int gold = Profile().gold;
    // Both rewards are asked for once more, past the interface: neither the gold nor the count of
    // wins may grow.
    for (const auto reward : {TeamRewardType::REWARD_1, TeamRewardType::FINAL_REWARD})
        Send(C2SClaimTeamReward{.reward_type = reward});
    EXPECT_FALSE(IsVisible("claim-prize"));
    EXPECT_EQ(Profile().gold, gold);
    EXPECT_EQ(Profile().stats->team_won, 1);
}

TEST_F(SocialTest, TheLeaderboardOpensProfilesAndOffersGatheringAndDuels) {
    StartAtMenu();
    OpenTab("league");
    WaitFor("unranked");
    Screenshot("league-empty");

    StartRanked();
    OpenTab("league");
    EXPECT_EQ(TextOf("entry[0]"), "1 | Sorrel | 270 | Duel");
    Advance(1);
    Screenshot("league");
    Tap("entry[0]/avatar");
    WaitForScreen("ProfileScreen");
    EXPECT_EQ(TextOf("profile-page/plate/name"), "Sorrel");
    Advance(1);
    Screenshot("league-visit");
    Tap("profile-page/back");

    ScrollTo("entry[7]");
    EXPECT_EQ(Earn("entry[7]/gather"), 25);
    WaitFor("entry[7]/resting");
    Screenshot("league-gathered");

    // A player taps the words that say to tap, which lie over the tab bar, twice: both taps are the reward's, and the
    // league stays.
    ScrollTo("entry[8]");
    Tap("entry[8]/gather");
    WaitFor("reward-page/go-on");
    // The place is kept as a point, since the second tap must land there whether or not the words
    // still stand.
    const Vec2 words = Find<Engine::RectTransform>("reward-page/go-on")->WorldRect().Center();
    Tap(words);
    Advance(0.25);
    Tap(words);
    Advance(1);
    EXPECT_EQ(TopScreen(), "LeagueScreen") << "the reward closes back where it was won";

    ScrollTo("entry[1]");
    Tap("entry[1]/duel");
    WaitUntil([&] { return Server().Player().Get<Standin::Matches>().Current() != nullptr; });
    WaitFor(Target::Text("Nettle"));
}

TEST_F(SocialTest, TellingAFriendPaysOnceTheFirstLetterIsOpen) {
    // The desktop's opener ends in failure when no program can write the letter.
    const std::tuple<const char*, int, bool> tries[] = {{"false", 0, true}, {"true", 100, false}, {"true", 0, false}};
    // The order of the tries matters, as they share one profile: the failed one leaves the gift on
    // offer, the next earns its 100, and the last finds no gift.
    for (const auto& [opener, gift, fails] : tries) {
        // The system commands false and true only exit with failure and with success.
        Options.Settings.LinkOpener = opener;
        StartAtMenu();
        std::string link;
        Engine::Platform::LinkOpened().Subscribe([&](const std::string& opened) { link = opened; });
        Tap("home-page/socials");
        Advance(1);
        EXPECT_EQ(IsVisible("share-popup/gift"), gift > 0 || fails);
        if (gift > 0)
            Screenshot("share");
        EXPECT_EQ(Earn("share-popup/share"), gift) << opener;
        EXPECT_EQ(link, "mailto:?subject=Tarnwick");
        EXPECT_EQ(IsVisible(Target::Text("No mail program could open the letter")), fails) << opener;
        EXPECT_EQ(IsVisible("share-popup"), fails) << "the invitation stays for another try";
        if (fails) {
            Screenshot("share-failed");
            EXPECT_EQ(Logged.Take("Nothing could open"), 1);
        }
    }
}

} // namespace
