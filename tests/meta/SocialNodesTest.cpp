/*
 * Sends team and league data to the nodes behind the social screens, partly as server messages and
 * partly through input ports, and checks standings, flags and progress.
 */
#include "CardsFixture.h"
#include "meta/teams/TeamNodes.h"
#include "protocol/enums/Leagues.h"
#include "protocol/messages/Teams.h"

namespace {

using Protocol::Team;
using testing::EndsWith;

class SocialNodesTest : public CardsFixture {
protected:
    // Gives one line such as "2. GREEN 0.4": rank, team, and progress rounded to one decimal.
    static std::string Standing(const std::string& output) {
        const auto standing = Probed(output).Get<Teams::TeamTokens>();
        return Format("{}. {} {:.1f}", standing.Rank, standing.Team, standing.Progress);
    }
};

TEST_F(SocialNodesTest, TeamsAreRankedByTokensAndATieGoesToBlueThenGreen) {
    StartProbed("{ type: ServerTeamStatusNode }");
    // The numbers are the tokens of red, green and blue. Progress is the share of the highest
    // count, so 4 of 10 gives 0.4, and it is 0 for everyone when nobody has tokens.
    const std::tuple<int, int, int, const char*> cases[] = {
        {5, 5, 5, "1. BLUE 1.0, 2. GREEN 1.0, 3. RED 1.0"},   {0, 0, 0, "1. BLUE 0.0, 2. GREEN 0.0, 3. RED 0.0"},
        {10, 4, 10, "1. BLUE 1.0, 2. RED 1.0, 3. GREEN 0.4"}, {10, 2, 5, "1. RED 1.0, 2. BLUE 0.5, 3. GREEN 0.2"},
        {10, 10, 1, "1. GREEN 1.0, 2. RED 1.0, 3. BLUE 0.1"}, {10, 3, 3, "1. RED 1.0, 2. BLUE 0.3, 3. GREEN 0.3"},
    };
    for (const auto& [red, green, blue, expected] : cases) {
        Receive(Protocol::S2CTeamStatus{.team_tokens_red = red, .team_tokens_green = green, .team_tokens_blue = blue});
        EXPECT_EQ(Standing("Rank1Team") + ", " + Standing("Rank2Team") + ", " + Standing("Rank3Team"), expected);
        // Without a team the player gets this default standing, whatever the others have.
        EXPECT_EQ(Standing("PlayerTeam"), "1. NO_TEAM 0.0");
    }
    Receive(Protocol::S2CTeamStatus{.player_team = Team::GREEN, .team_tokens_red = 10, .team_tokens_green = 4});
    EXPECT_EQ(Standing("PlayerTeam"), "2. GREEN 0.4");
}

TEST_F(SocialNodesTest, ACompetitionIsCompletedOnlyBetweenItsEndAndTheNextStart) {
    TestClock.SetUnixTime(1000);
    Step();
    StartProbed("{ type: ServerTeamStatusNode }");
    // The clock stands at 1000. An end at 1100 is still ahead, an end at 900 with a start at 1100
    // lies in the gap, and with both in the past neither flag is set.
    const std::tuple<int, int, const char*> cases[] = {
        {1100, 1200, "IsActive+ IsCompleted-"},
        {900, 1100, "IsActive- IsCompleted+"},
        {800, 900, "IsActive- IsCompleted-"},
    };
    for (const auto& [end, nextStart, expected] : cases)
        EXPECT_THAT(Receive(Protocol::S2CTeamStatus{.next_start_at = nextStart, .ends_at = end}), EndsWith(expected));
}

TEST_F(SocialNodesTest, TheTeamBarPassesEachThresholdAtItsFixedPlace) {
    StartProbed("{ type: TeamRewardProgressNode, Threshold1Progress: 0.3, Threshold2Progress: 0.9 }");
    On("node.Threshold1", 100);
    On("node.Threshold2", 300.0f);
    // Between the thresholds the bar moves evenly: 200 is halfway from 100 to 300, so 0.3 plus
    // half of 0.6 gives 0.6. On reaching the second threshold it is full, at 1 and not at 0.9.
    for (const auto& [tokens, progress] : {std::pair{0, 0.0f}, {50, 0.15f}, {100, 0.3f}, {200, 0.6f}, {300, 1.0f}}) {
        On("node.Value", tokens);
        EXPECT_FLOAT_EQ(Probed("Progress").Get<float>(), progress);
    }
    // Text is no number of tokens, so the bar falls back to 0.
    EXPECT_EQ(On("node.Value", "many"), "Progress=0");
}

TEST_F(SocialNodesTest, ARankLeavesThroughItsBand) {
    StartProbed("{ type: LeaderboardPlayerRankNode }");
    EXPECT_EQ(On("node", 3), "Top1- Top2- Top3=3 Other-");
    EXPECT_EQ(On("node", 4), "Top1- Top2- Top3- Other=4");
    // Rank 0 belongs to no band, so every output is off.
    EXPECT_EQ(On("node", 0), "Top1- Top2- Top3- Other-");
    EXPECT_EQ(On("node"), "");
    EXPECT_EQ(Logged.Take("node activated with different arg type"), 1);
}

TEST_F(SocialNodesTest, APromotionIsAnnouncedOnceAndEndsWhenTheLeagueIsSeen) {
    using enum Protocol::LeagueMetaId;
    StartProbed("{ type: LeaderboardPlayerLeaguePromotionAvailableNode }");
    EXPECT_EQ(On("node.CurrentLeague", SILVER), "PromotionAvailable+");
    // The last seen league is still below the current one, so the promotion stays available and is
    // not announced again.
    EXPECT_EQ(On("node.LastSeenLeague", BRONZE), "");
    EXPECT_EQ(On("node.LastSeenLeague", SILVER), "PromotionAvailable-");
    // With no last seen league any current one counts as new, which brings the announcement back.
    EXPECT_EQ(Off("node.LastSeenLeague"), "PromotionAvailable+");
    EXPECT_EQ(Off("node.CurrentLeague"), "PromotionAvailable-");
}

} // namespace
