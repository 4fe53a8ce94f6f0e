/*
 * Sends signals through a gate node and match messages through the connection, and checks which
 * signals pass and how the win streak moves. The gate is extra data of the application, so it is
 * there again after a restart, while its counters have to come from what was saved.
 */
#include "engine/assets/Assets.h"
#include "meta/pacing/PacingNode.h"
#include "meta/pacing/PacingService.h"
#include "protocol/messages/Match.h"
#include "support/SessionTest.h"

using namespace Pacing;

namespace {

/// Gates and counters in the real application, since much of them is about restarts.
struct PacingTest : SessionTest {
    // The condition is put between single quotes in the YAML, so it must not contain one itself.
    void StartWithGate(const std::string& condition) {
        Options.ExtraData = {{"test.yaml", "gate: { type: PacingNode, DefaultCondition: '" + condition + "' }"}};
        Start();
    }

    /// One character for each signal: '+' when it passed.
    static std::string Signal(int count) {
        std::string passes;
        for (int i = 0; i < count; ++i)
            passes += Gate().CheckCondition() ? '+' : '.';
        return passes;
    }

    // The node is looked up on every call, so no reference is held across a restart.
    static PacingNode& Gate() { return *Assets::Get<PacingNode>("gate"); }
};

TEST_F(PacingTest, TheCountOfSignalsOutlivesARestartAndSoDoesItsReset) {
    StartWithGate("times >= 3");
    // The third signal passes and sets the count back to zero. The last two leave it at 2, so a
    // single signal is enough after the restart.
    EXPECT_EQ(Signal(5), "..+..");
    Start();
    EXPECT_EQ(Signal(1), "+");
    Start();
    EXPECT_EQ(Signal(3), "..+");

    // An empty condition on the port lets everything pass. Deactivating the port brings the
    // default condition back.
    Gate().OnPortActivated({}, PacingNode::ConditionPort, "");
    EXPECT_EQ(Signal(2), "++");
    Gate().OnPortDeactivated({}, PacingNode::ConditionPort);
    EXPECT_EQ(Signal(3), "..+");
}

TEST_F(PacingTest, RunsAndTimesAreCountedAcrossRestarts) {
    StartWithGate("session >= 2, sinceLast > 600, sinceLastSession < 1000");
    EXPECT_EQ(Signal(1), ".");
    Start();
    // The first signal of the second run passes, as there is no earlier pass to wait for. The next
    // one comes too soon after it.
    EXPECT_EQ(Signal(2), "+.");
    Start();
    EXPECT_EQ(Signal(1), ".");
    for (const char* expected : {"+", "."}) {
        // After 700 seconds both time limits hold. After 1400 the last pass is again 700 seconds
        // ago, but the session limit of 1000 is exceeded.
        TestClock.Advance(700);
        Step();
        EXPECT_EQ(Signal(1), expected);
    }
}

TEST_F(PacingTest, OnlyMatchesThatWerePlayedOutMoveTheStreak) {
    using enum Protocol::Outcome;
    // Without the boards, which would want whole matches.
    StartScene("test-scene: { type: Template, Connection: {}, TcpConnectionBehavior: {} }");
    Protocol::MessageHandler& handler = Network::Connection::Instance()->MessageHandler;
    // The local player is number 2, so PLAYER2_WON counts as a win.
    handler.OnS2CGameCreated(MakeRef<Protocol::S2CGameCreated>(Protocol::S2CGameCreated{.player_index = 2}));
    std::vector<int> streaks;
    for (const auto outcome :
         {PLAYER2_WON, PLAYER2_WON, DRAW, PLAYER1_WON, PLAYER1_SURRENDER, PLAYER1_WON, PLAYER2_WON}) {
        handler.OnS2CGameEnded(MakeRef<Protocol::S2CGameEnded>(Protocol::S2CGameEnded{.match_outcome = outcome}));
        streaks.push_back(PacingService::Instance().StreakThisSession);
    }
    // A draw and a surrender leave the streak as it is, and a change of winner restarts it at 1 or
    // -1. All seven matches still count as games.
    EXPECT_THAT(streaks, testing::ElementsAre(1, 2, 2, -1, -1, -2, 1));
    EXPECT_EQ(PacingService::Instance().GamesThisSession, 7);
}

} // namespace
