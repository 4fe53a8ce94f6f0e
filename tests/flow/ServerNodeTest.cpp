/*
 * Plays the server to the nodes that listen to it or send to it. Receive hands a message to the
 * board and returns the trace of what the outputs did, while Sent lists the requests of one type
 * that went out. The state of the link matters too: tests close it, raise its Connected event or
 * set IsUp directly. Nodes keep what earlier messages told them, so the order of messages within a
 * test is part of what is checked.
 */
#include "flow/FlowTest.h"
#include "model/MetaData.h"
#include "model/TypedNodes.h"
#include "model/units/UnitCollectionData.h"
#include "protocol/messages/Bosses.h"
#include "protocol/messages/Cheats.h"
#include "protocol/messages/Collection.h"
#include "protocol/messages/Login.h"
#include "protocol/messages/Match.h"
#include "protocol/messages/MatchActions.h"
#include "protocol/messages/Matchmaking.h"
#include "protocol/messages/Rewards.h"
#include "services/sdk/Sdk.h"
#include "standin/services/LocalFirebase.h"
#include "tutorial/TutorialTypes.h"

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

    // Reads the probe that carries the output's name. LastValue outlives a switch-off, so it still
    // gives what was sent before the closing minus in a trace.
    static Value LastOn(const std::string& output) { return Assets::Get<ProbeNode>(output)->LastValue; }
};

TEST_F(ServerNodeTest, TheGameStateFollowsTheServer) {
    Sdk::Install<Sdk::IFirebaseRemoteConfig>(MakeRef<Standin::LocalRemoteConfig>());
    // Has to come before StartProbed, whose data names a tutorial type.
    RegisterTutorialTypes(Types());
    StartProbed("{ type: GameManagerNode, Meta: meta, TutorialSteps: steps }", R"(
meta: { type: MetaData }
steps: { type: TutorialStepCollectionData, Fallback: { PlayerPrefsKey: "0123456789", Script: fail } }
)");
    EXPECT_THAT(Trace(), StartsWith("LoginStateEntered+ MainMenuStateEntered-"));
    // The state is already login, so losing the link enters nothing anew.
    Link->Close();
    EXPECT_EQ(Trace(), "");

    S2CHello hello{.meta = PublicMeta::WithEmptyLists(), .server_time = static_cast<int64_t>(TestClock.UnixTime())};
    EXPECT_THAT(Receive(hello), StartsWith("LoginStateEntered- MainMenuStateEntered+"));
    EXPECT_EQ(Assets::Get<Data::MetaData>("meta")->Meta(), hello.meta);
    // The first hello carried no update time and led to the main menu. With one set, the same
    // message asks for the remote config, as a pulse of on and off.
    hello.last_remote_config_update = hello.server_time;
    EXPECT_THAT(Receive(hello), StartsWith("UpdateRemoteConfigRequested+ UpdateRemoteConfigRequested-"));

    // The name is a format placeholder on purpose: text from another player must pass through as
    // it is.
    EXPECT_THAT(Receive(S2CGameCreated{.opponent = ProfileOf("{0}")}), HasSubstr("GameCreatedStateEntered+"));
    EXPECT_THAT(Receive(S2CGameRoundBuildPhase{}), HasSubstr("BuildStateEntered+"));
    EXPECT_THAT(Receive(S2CGameRoundBattlePhase{}), HasSubstr("BattleStateEntered+"));
    // An opponent who left leads straight back to the main menu, while a match that was won goes
    // to the end screen.
    EXPECT_THAT(Receive(S2CGameEnded{.match_outcome = Outcome::PLAYER2_LEFT}), HasSubstr("MainMenuStateEntered+"));
    EXPECT_THAT(Receive(S2CGameEnded{.match_outcome = Outcome::PLAYER1_WON}), HasSubstr("GameEndedStateEntered+"));
    Link->Close();
    EXPECT_THAT(Trace(), StartsWith("LoginStateEntered+"));
}

TEST_F(ServerNodeTest, TheOpponentIsTheOtherSideOfTheResult) {
    StartProbed("{ type: ServerGameNode }");
    const S2CGameEnded ended{.player1_profile = ProfileOf("one"), .player2_profile = ProfileOf("two")};
    // No match was created before, so the node cannot tell which side is its own and switches its
    // outputs off.
    EXPECT_EQ(Receive(ended), "OpponentProfile- GameMode- PlayerIndex-");

    Receive(S2CGameCreated{.player_index = 2, .opponent = ProfileOf("before")});
    // The player is number 2, so the opponent is player1, named one. The leading space in the
    // expected text shows that something was sent before the outputs went off.
    EXPECT_THAT(Receive(ended), EndsWith(" OpponentProfile- GameMode- PlayerIndex-"));
    EXPECT_EQ(*LastOn("OpponentProfile").Get<Ref<PublicProfile>>()->name, "one");
}

TEST_F(ServerNodeTest, AMatchWithoutARewardTurnsItsOutputsOff) {
    StartProbed("{ type: ServerGameEndedNode }", "rewards: { type: ServerRewardNode, RewardsToClaim: list }\n"
                                                 "list: { type: ProbeNode }");
    EXPECT_THAT(Receive(S2CGameEnded{}), HasSubstr("Reward- RewardedTeamTokens- RewardedSeededLootbox-"));
    // The list is sent with one item that has no value, not as an empty list.
    ASSERT_EQ(LastOn("list").Count(), 1);
    EXPECT_FALSE(LastOn("list").At(0).HasValue());
    // A reward without tokens still sends 0, which is a value and not a switch-off.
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
    // gold is watched as well, so its absence from this trace shows that the currency keeps its
    // value.
    EXPECT_EQ(Trace(), "Crowns- Claimed-");
}

TEST_F(ServerNodeTest, OnlyAHigherTierIsNew) {
    StartProbed("{ type: ServerUnitUpgradedNode }");
    const auto card = [](int silver, int gold) {
        return MakeRef<CollectionUnit>(CollectionUnit{.silver = silver, .gold = gold});
    };
    // From 1 to 2 silver the tier stays the same; below, 10 silver turn into 1 gold, which is a
    // higher one.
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

    // The part after the dot picks an input of the node, and that choice sets watched_ad in the
    // request.
    On("boss.WatchedAd");
    EXPECT_EQ(Sent<C2SStartBossBattle>()[0].difficulty, BossDifficulty::HARD);
    EXPECT_TRUE(Sent<C2SStartBossBattle>()[0].watched_ad);

    // A plain number is refused before anything goes out, as the list below holds the LEO request
    // alone.
    EXPECT_THROW(On("upgrade", 5), CastError);
    On("upgrade", UnitBase::LEO);
    EXPECT_EQ(Sent<C2SUpgradeUnit>(), (List<C2SUpgradeUnit>{{.unit = UnitBase::LEO}}));
}

TEST_F(ServerNodeTest, ACheatPutsALeaderIntoItsOwnSlot) {
    Start(R"(
units: { type: UnitCollectionData, Fallback: { Prefab: {} } }
set: { type: ServerCheatSetUnitNode, Units: units, PlayerIndex: 2, Slot: SLOT_3_1, SlotForLeader: SLOT_1_2 }
clear: { type: ServerCheatClearUnitsNode }
)");
    const auto metas = MakeRef<List<Ref<UnitMeta>>>();
    metas->push_back(MakeRef<UnitMeta>(UnitMeta{.id = UnitMetaId(1), .base = UnitBase::BUD}));
    metas->push_back(MakeRef<UnitMeta>(UnitMeta{.id = UnitMetaId(2), .base = UnitBase::LEO, .type = UnitType::LEADER}));
    // Which slot a unit takes depends on its type, so the metas must be there before the first
    // unit is set.
    Assets::Get<Data::UnitCollectionData>("units")->SetItemsMeta(metas);

    // The first two are known, and the second is a leader. Id 3 has no meta and the last value is
    // a bare number instead of an id; neither leads to a message.
    for (const Value& unit : {Value(UnitMetaId(1)), Value(UnitMetaId(2)), Value(UnitMetaId(3)), Value(1)})
        On("set", unit);
    std::string placed;
    for (const C2SGameCheatSetUnit& message : Sent<C2SGameCheatSetUnit>())
        placed += Format("p{}/{}/{} ", message.player, message.slot, message.unit->value);
    // Both go to player 2: unit 1 into Slot and the leader, unit 2, into SlotForLeader.
    EXPECT_EQ(placed, "p2/SLOT_3_1/1 p2/SLOT_1_2/2 ");
    EXPECT_EQ(Logged.Take("[ServerCheatSetUnitNode] Unexpected unit"), 1);
    On("clear");
    EXPECT_EQ(Sent<C2SGameCheatClearUnits>().Count(), 1);
}

TEST_F(ServerNodeTest, ABoardFollowsTheLinkAndCanCutIt) {
    StartProbed("{ type: ServerConnected }", "cut: { type: ServerDisconnectNode }");
    Link->Connected.Raise();
    // The trace was not read after the event, so it holds the connection as well as the cut that
    // this call makes.
    EXPECT_EQ(On("cut"), "Connected+ Connected-");
}

TEST_F(ServerNodeTest, AViewIsToldTheModeOfTheMatch) {
    Start("match: { type: ServerGameNode, GameMode: mode }\n"
          "mode: { type: GameModeReceiverNode }");
    List<GameMode> seen;
    // The handler writes to seen by reference, so seen has to outlive the messages received below.
    Assets::Get<Nodes::GameModeReceiverNode>("mode")->Subscribe({},
                                                                [&](const GameMode& mode) { seen.push_back(mode); });
    Receive(S2CGameCreated{.mode = GameMode::FANTASY});
    EXPECT_THAT(seen, testing::ElementsAre(GameMode::FANTASY));
}

TEST_F(ServerNodeTest, TheRepeaterFiresOnlyWhileTheLinkIsUp) {
    StartProbed("{ type: ServerRepeatIfConnectedNode }");
    Link->IsUp = false;
    // The value is kept although nothing is sent; once the link is up, 7 goes out without another
    // On.
    EXPECT_EQ(On("node", 7), "");
    Link->IsUp = true;
    Advance(6.5);
    EXPECT_EQ(Trace(), "Output=7 Output=7");

    Off("node");
    Advance(10);
    // Ten seconds would be enough for more repeats, so the lone minus shows that Off stopped them.
    EXPECT_EQ(Trace(), "Output-");
}

} // namespace
