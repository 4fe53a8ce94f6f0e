#include "flow/FlowTest.h"
#include "model/MetaData.h"
#include "protocol/messages/Bosses.h"
#include "protocol/messages/Collection.h"
#include "protocol/messages/Login.h"
#include "protocol/messages/Match.h"
#include "protocol/messages/MatchActions.h"
#include "protocol/messages/Matchmaking.h"
#include "protocol/messages/Rewards.h"
#include "services/sdk/Sdk.h"
#include "standin/services/LocalFirebase.h"

using namespace Protocol;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class ServerNodeTest : public FlowTest {
protected:
    static Ref<PublicProfile> ProfileOf(const std::string& name) {
        return MakeRef<PublicProfile>(PublicProfile{.name = name});
    }

    static Value LastOn(const std::string& output) { return Assets::Get<ProbeNode>(output)->LastValue; }
};

TEST_F(ServerNodeTest, TheGameStateFollowsTheServer) {
    Sdk::Install<Sdk::IFirebaseRemoteConfig>(MakeRef<Standin::LocalRemoteConfig>());
    StartProbed("{ type: GameManagerNode, Meta: meta }", "meta: { type: MetaData }");
    EXPECT_THAT(Trace(), StartsWith("LoginStateEntered+ MainMenuStateEntered-"));
    Link->Close();
    EXPECT_EQ(Trace(), "");

    S2CHello hello{.meta = PublicMeta::WithEmptyLists(), .server_time = static_cast<int64_t>(TestClock.UnixTime())};
    EXPECT_THAT(Receive(hello), StartsWith("LoginStateEntered- MainMenuStateEntered+"));
    EXPECT_EQ(Assets::Get<Data::MetaData>("meta")->Meta(), hello.meta);
    hello.last_remote_config_update = hello.server_time;
    EXPECT_THAT(Receive(hello), StartsWith("UpdateRemoteConfigRequested+ UpdateRemoteConfigRequested-"));

    EXPECT_THAT(Receive(S2CGameCreated{.opponent = ProfileOf("{0}")}), HasSubstr("GameCreatedStateEntered+"));
    EXPECT_THAT(Receive(S2CGameRoundBuildPhase{}), HasSubstr("BuildStateEntered+"));
    EXPECT_THAT(Receive(S2CGameRoundBattlePhase{}), HasSubstr("BattleStateEntered+"));
    EXPECT_THAT(Receive(S2CGameEnded{.match_outcome = Outcome::PLAYER2_LEFT}), HasSubstr("MainMenuStateEntered+"));
    EXPECT_THAT(Receive(S2CGameEnded{.match_outcome = Outcome::PLAYER1_WON}), HasSubstr("GameEndedStateEntered+"));
    Link->Close();
    EXPECT_THAT(Trace(), StartsWith("LoginStateEntered+"));
}

TEST_F(ServerNodeTest, TheOpponentIsTheOtherSideOfTheResult) {
    StartProbed("{ type: ServerGameNode }");
    const S2CGameEnded ended{.player1_profile = ProfileOf("one"), .player2_profile = ProfileOf("two")};
    EXPECT_EQ(Receive(ended), "OpponentProfile- GameMode- PlayerIndex-");

    Receive(S2CGameCreated{.player_index = 2, .opponent = ProfileOf("before")});
    EXPECT_THAT(Receive(ended), EndsWith(" OpponentProfile- GameMode- PlayerIndex-"));
    EXPECT_EQ(*LastOn("OpponentProfile").Get<Ref<PublicProfile>>()->name, "one");
}

TEST_F(ServerNodeTest, AMatchWithoutARewardTurnsItsOutputsOff) {
    StartProbed("{ type: ServerGameEndedNode }", "rewards: { type: ServerRewardNode, RewardsToClaim: list }\n"
                                                 "list: { type: ProbeNode }");
    EXPECT_THAT(Receive(S2CGameEnded{}), HasSubstr("Reward- RewardedTeamTokens- RewardedSeededLootbox-"));
    ASSERT_EQ(LastOn("list").Count(), 1);
    EXPECT_FALSE(LastOn("list").At(0).HasValue());
    EXPECT_THAT(Receive(S2CGameEnded{.reward = ClaimedReward::WithEmptyLists()}), HasSubstr("RewardedTeamTokens=0"));
}

TEST_F(ServerNodeTest, MatchmakingIsOnBetweenItsStartAndItsStop) {
    StartProbed("{ type: ServerMatchmakingStatusNode }");
    EXPECT_THAT(Receive(S2CStartedMatchMaking{.players_total = 9}), StartsWith("QueueType=DEFAULT PlayersTotal=9"));
    EXPECT_EQ(Receive(S2CMatchmakingUpdate{.players_total = 3, .players_in_battle = 2, .players_in_matchmaking = 1}),
              "PlayersTotal=3 PlayersInBattle=2 PlayersInMatchmaking=1");
    EXPECT_EQ(Receive(S2CStoppedMatchMaking{}), "QueueType- PlayersTotal- PlayersInBattle- PlayersInMatchmaking-");
}

TEST_F(ServerNodeTest, TheTrophyRoadGoesWithTheLinkAndTheCurrencyStays) {
    StartProbed("{ type: ServerTrophyRoadStatusNode }", "currency: { type: ServerPlayerCurrencyNode, Currency: gold }\n"
                                                        "gold: { type: ProbeNode }");
    EXPECT_EQ(Receive(S2CCurrencyStatus{.gold = 5}), "gold=5");
    Link->Close();
    EXPECT_EQ(Trace(), "Crowns- Claimed-");
}

TEST_F(ServerNodeTest, OnlyAHigherTierIsNew) {
    StartProbed("{ type: ServerUnitUpgradedNode }");
    const auto card = [](int silver, int gold) {
        return MakeRef<CollectionUnit>(CollectionUnit{.silver = silver, .gold = gold});
    };
    EXPECT_THAT(Receive(S2CUnitUpgraded{.old_unit = card(1, 0), .new_unit = card(2, 0)}), Not(HasSubstr("IsNewTier+")));
    EXPECT_THAT(Receive(S2CUnitUpgraded{.old_unit = card(10, 0), .new_unit = card(0, 1)}), EndsWith("IsNewTier+"));
}

TEST_F(ServerNodeTest, RequestsCarryTheirFields) {
    Start("pause: { type: ServerGamePauseNode }\n"
          "boss: { type: ServerStartBossBattleNode, Difficulty: HARD }\n"
          "upgrade: { type: ServerUpgradeUnitNode }");
    On("pause");
    Off("pause");
    EXPECT_EQ(Sent<C2SGamePause>(), (List<C2SGamePause>{{.pause = true}, {.pause = false}}));

    On("boss.WatchedAd");
    EXPECT_EQ(Sent<C2SStartBossBattle>()[0].difficulty, BossDifficulty::HARD);
    EXPECT_TRUE(Sent<C2SStartBossBattle>()[0].watched_ad);

    EXPECT_THROW(On("upgrade", 5), CastError);
    On("upgrade", UnitBase::LEO);
    EXPECT_EQ(Sent<C2SUpgradeUnit>(), (List<C2SUpgradeUnit>{{.unit = UnitBase::LEO}}));
}

TEST_F(ServerNodeTest, TheRepeaterFiresOnlyWhileTheLinkIsUp) {
    StartProbed("{ type: ServerRepeatIfConnectedNode }");
    Link->IsUp = false;
    EXPECT_EQ(On("node", 7), "");
    Link->IsUp = true;
    Advance(6.5);
    EXPECT_EQ(Trace(), "Output=7 Output=7");

    Off("node");
    Advance(10);
    EXPECT_EQ(Trace(), "Output-");
}

} // namespace
