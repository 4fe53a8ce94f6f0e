/*
 * Tests the nodes that decide when and in which scope a signal passes on: choosing, latching,
 * comparing, delaying and switching states. Each test is a sequence, since the nodes remember
 * earlier inputs, and an empty trace is as much a result as a full one. Scopes are paths, and
 * activations from related scopes can meet in one node.
 */
#include "support/BoardTest.h"

namespace {

struct LogicTest : BoardTest {
    // `InA` lies inside `A` and prints as `@1/1`, while `B` is unrelated to both.
    const Board::Scope A = ScopeOf({1}), B = ScopeOf({2}), InA = ScopeOf({1, 1});
};

TEST_F(LogicTest, OrShowsTheNewestInputOfEachScope) {
    StartProbed("{ type: OrNode, From: [x, y] }", "x: { type: RerouteNode }\ny: { type: RerouteNode }");
    EXPECT_EQ(On("x", 1), "Output=1");
    EXPECT_EQ(Off("y"), "");
    EXPECT_EQ(On("y", 2), "Output=2");
    EXPECT_EQ(On("y", 3, A), "Output=3@1");
    // With `y` gone, the older input that is still on shows again.
    EXPECT_EQ(Off("y"), "Output=1");
    On("y", 4);
    // A second value from the same input replaces the first, so one `Off` is enough to clear `y`.
    On("y", 5);
    EXPECT_EQ(Off("x"), "");
    EXPECT_EQ(Off("y"), "Output-");
    EXPECT_EQ(Off("y", A), "Output-@1");
}

TEST_F(LogicTest, PriorityFallsBackToTheNewestLowerRank) {
    StartProbed("{ type: PriorityNode }");
    EXPECT_EQ(On("node.Low", 1), "Result=1");
    // A 0 is a value like others and still wins by its rank.
    EXPECT_EQ(On("node.High", 0), "Result=0");
    EXPECT_EQ(On("node.2", 2), "");
    On("node.3", 3);
    // A rank that is not the one showing comes and goes without a trace.
    EXPECT_EQ(Off("node.3"), "");
    EXPECT_EQ(Off("node.High"), "Result=2");
    EXPECT_EQ(Off("node.2"), "");
    EXPECT_EQ(Off("node.Low"), "Result-");
}

TEST_F(LogicTest, OneTimeMemoryHasOneLatchForAllScopes) {
    StartProbed("{ type: OneTimeMemoryNode }");
    EXPECT_EQ(On("node.Reset"), "");
    EXPECT_EQ(On("node.Set", 1, A), "Output=1@1");
    // The latch set from `A` also blocks `B`. A reset from `B` frees it and switches the output
    // off in `B`, the scope it came from.
    EXPECT_EQ(On("node.Set", 2, B), "");
    EXPECT_EQ(On("node.Reset", {}, B), "Output-@2");
    EXPECT_EQ(On("node.Set", 3, B), "Output=3@2");
}

TEST_F(LogicTest, ToggleFlipsPerScope) {
    StartProbed("{ type: ToggleNode }");
    EXPECT_EQ(Trace(), "On+");
    EXPECT_EQ(On("node.Toggle", {}, A), "On-@1 Off+@1");
    // `B` has never been toggled, so it is still on and a reset has nothing to do.
    EXPECT_EQ(On("node.Reset", {}, B), "");
    EXPECT_EQ(On("node.Reset", {}, A), "Off-@1 On+@1");
}

TEST_F(LogicTest, AnyScopeIsOnWhileOneScopeHoldsItsInput) {
    StartProbed("{ type: AnyScopeNode }");
    EXPECT_EQ(On("node", 1, A), "Output+");
    // Scopes are counted, not activations: `A` is held once however often it is sent, and the
    // output lasts until `InA`, the last holder, lets go.
    EXPECT_EQ(On("node", 2, A), "");
    EXPECT_EQ(On("node", {}, InA), "");
    EXPECT_EQ(Off("node", A), "");
    EXPECT_EQ(Off("node", B), "");
    EXPECT_EQ(Off("node", InA), "Output-");
    EXPECT_EQ(Off("node", InA), "");
    EXPECT_EQ(On("node", {}, B), "Output+");
}

TEST_F(LogicTest, EqualsPairsRelatedScopesAndTellsTypesApart) {
    StartProbed("{ type: EqualsNode }");
    On("node.B", 5, A);
    EXPECT_EQ(On("node.B", 5.0f, B), "");
    EXPECT_EQ(On("node.A", 5), "Result+@1");
    // An integer 5 and a float 5.0 are not equal, although their numbers are.
    EXPECT_EQ(On("node.B", 5.0f, B), "Result-@2");
    EXPECT_EQ(On("node.A", 6, A), "Result-@1");
    EXPECT_EQ(Off("node.A", A), "");
    EXPECT_EQ(Off("node.A"), "Result-@2 Result-@1");
}

TEST_F(LogicTest, DelayRestartsAndCancelsPerScope) {
    StartProbed("{ type: DelayNode, DelaySeconds: 1 }");
    EXPECT_EQ(On("node", 1, A), "InProgress=1@1");
    On("node", 2, B);
    Advance(0.6);
    // The restart at 0.6 seconds gives `A` a full second again, so at 1.2 `B` has come out while
    // `A` is still waiting and can be cancelled.
    EXPECT_EQ(On("node", 3, A), "InProgress-@1 InProgress=3@1");
    Advance(0.6);
    EXPECT_EQ(Trace(), "InProgress-@2 Out=2@2");
    EXPECT_EQ(Off("node", A), "InProgress-@1");
    EXPECT_EQ(Off("node", B), "Out-@2");
    Advance(1);
    EXPECT_EQ(Trace(), "");
}

struct BackOffTest : LogicTest {
    /// Seconds from an activation to its `Out`, which is then turned off again.
    double Wait(const Board::Scope& scope = {}) {
        EXPECT_THAT(On("node.Input", 1, scope), testing::StartsWith("InProgress=1"));
        int frames = 0;
        // Reading the trace also empties it, so each frame is searched for itself. The limit on
        // frames ends the loop if the output never comes.
        while (Trace().find("Out=1") == std::string::npos && frames < 6000) {
            Step();
            ++frames;
        }
        // Lets go only after the output, so the wait counts as one that lasted and raises the
        // next.
        Off("node.Input", scope);
        return frames * FrameSeconds;
    }
};

TEST_F(BackOffTest, EachWaitThatLastsDoublesTheNextUpToTheMostAndAResetStartsAgain) {
    StartProbed("{ type: BackOffNode, DelaySeconds: 2, MaxDelaySeconds: 10, Jitter: 0 }");
    // The fourth wait would be 16 and is held at the maximum of 10. The tolerance of 0.02 covers
    // about one frame.
    for (const double seconds : {2, 4, 8, 10, 10})
        EXPECT_NEAR(Wait(), seconds, 0.02);
    EXPECT_NEAR(Wait(A), 2, 0.02) << "Each scope backs off by itself";

    On("node.Reset");
    On("node.Input", 1);
    // 1.5 of 2 seconds is too short to count, so the next wait is 2 again and not 4.
    Advance(1.5);
    Off("node.Input");
    EXPECT_NEAR(Wait(), 2, 0.02) << "A wait cut short does not count";
    EXPECT_NEAR(Wait(), 4, 0.02);
}

TEST_F(BackOffTest, WaitsAreShortenedAtRandomThoughNeverBelowTheFirst) {
    StartProbed("{ type: BackOffNode, DelaySeconds: 2, MaxDelaySeconds: 8, Jitter: 0.5 }");
    EXPECT_NEAR(Wait(), 2, 0.02);
    // Moves the full wait on from 4 to 8, the maximum. Each wait in the loop is then 8 shortened
    // by up to half, which gives 4 to 8.
    Wait();
    std::set<double> longest;
    for (int i = 0; i < 8; ++i) {
        const double seconds = Wait();
        EXPECT_GE(seconds, 4 - 0.02);
        EXPECT_LE(seconds, 8 + 0.02);
        longest.insert(seconds);
    }
    // Eight waits of nearly the same length would mean that no chance is involved.
    EXPECT_GT(longest.size(), 3);
}

TEST_F(LogicTest, ConditionEmitsInTheDeeperScope) {
    StartProbed("{ type: ConditionNode }");
    On("node.Value", 1);
    EXPECT_EQ(On("node.Condition", {}, A), "Output=1@1");
    EXPECT_EQ(On("node.Condition", {}, A), "");
    // The value in the deeper scope pairs with the condition in `A` and comes out beside that
    // scope's own output.
    EXPECT_EQ(On("node.Value", 7, InA), "Output=7@1/1");
    EXPECT_EQ(On("node.Condition", {}, B), "Output=1@2");
    // The new outer value reaches both conditions but not `@1/1`, which has a nearer value of its
    // own.
    EXPECT_EQ(On("node.Value", 2), "Output=2@1 Output=2@2");
    EXPECT_EQ(Off("node.Condition", A), "Output-@1/1 Output-@1");
    EXPECT_EQ(Off("node.Value"), "Output-@2");
    // The outer value is off by now, so the 7 is all that is left to pair.
    EXPECT_EQ(On("node.Condition", {}, A), "Output=7@1/1");
}

TEST_F(LogicTest, ConditionDropsAWaitingPairingWhoseSideWentOff) {
    StartProbed("{ type: ConditionNode }");
    const auto probe = Assets::Get<ProbeNode>("Output");
    On("node.Value", 1, A);
    On("node.Value", 2, B);

    std::string seen;
    // Switches the condition off from inside the first output, while the pairing with `B` is still
    // waiting. That pairing must be dropped, or a 2 would come out under a condition that is off.
    // The inner `Off` takes the trace, which leaves the outer call an empty one.
    probe->OnActivated = [&] { seen += Off("node.Condition"); };
    EXPECT_EQ(On("node.Condition"), "");
    EXPECT_EQ(seen, "Output=1@1 Output-@1");

    probe->OnActivated = [] { throw Exception("downstream"); };
    EXPECT_THROW(On("node.Condition"), Exception);
    probe->OnActivated = nullptr;
    // After the exception no old pairing may be left over: the next value emits itself and nothing
    // else. It also shows that the condition stayed on.
    Off("node.Value", B);
    EXPECT_EQ(On("node.Value", 3, InA), "Output=3@1/1");
}

TEST_F(LogicTest, StateMachineTurnsTheOtherStatesOffFirst) {
    Start(R"(
        open-deck: { type: RerouteNode, Output: tabs.Deck }
        tabs: { type: StateMachineNode, Outputs: { Shop: shop, Deck: deck, Garden: [] } }
        shop: { type: ProbeNode }
        deck: { type: ProbeNode }
        garden: { type: ProbeNode, From: tabs.Garden }
    )");
    // The other states go off before the new one comes on, so no listener sees two at once.
    // Switching the input off later does not leave the state.
    EXPECT_EQ(On("open-deck", 4, A), "shop-@1 garden-@1 deck=4@1");
    EXPECT_EQ(Off("open-deck", A), "");
}

TEST_F(LogicTest, FsmNodesShareOneMachine) {
    StartProbed("{ type: FsmStateIsActiveNode, Fsm: mode, State: Day }", R"(
mode: { type: Fsm, States: [Day, Night] }
day: { type: FsmToStateNode, Fsm: mode, State: Day }
night: { type: FsmToStateNode, Fsm: mode, State: Night })");
    EXPECT_EQ(On("day"), "IsActive+");
    EXPECT_EQ(On("day"), "");
    EXPECT_EQ(On("night"), "IsActive-");
    // Each activation of `day` is logged, but the second finds the machine in that state already
    // and makes no transition.
    EXPECT_EQ(Logged.Count("[FsmToStateNode] day activated. -> Day"), 2);
    EXPECT_EQ(Logged.Count("[mode] Transition to state: Day"), 1);
}

} // namespace
