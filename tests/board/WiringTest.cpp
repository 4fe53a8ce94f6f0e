/*
 * Checks how boards are wired: the order in which targets fire, which mistakes are refused at
 * load, how loops and missing nodes are handled, and how a graph starts its nodes. Tests compare
 * the probes' trace as one string, so both the set of activations and their order matter. Loading
 * and starting are separate steps here: TryLoad returns the mistakes as text, and Load lets a test
 * break the board before the graph is initialized. Expected log entries are removed with
 * Logged.Take, which also returns how many there were.
 */
#include "board/NodeGraph.h"
#include "board/nodes/AsyncTaskNode.h"
#include "support/BoardTest.h"

using testing::HasSubstr;

namespace {

using WiringTest = BoardTest;

// Throws in the first start-up pass and logs in the second, so a test can tell that the second
// still runs for a node whose first has failed.
class FailingNode final : public Board::SourceNode {
    void Initialize() override { throw Exception("cannot initialize"); }
    void PostInitialize() override { Log::Info("second pass"); }
};

// Its task ends when the test completes Next, so a test chooses both the outcome and the moment.
class ManualTaskNode final : public Board::AsyncTaskNode<int> {
public:
    CompletionSource<int> Next;

private:
    ::Task<int> Task() override { return Next.GetTask(); }
};

TEST_F(WiringTest, TargetsFireDepthFirstAndListenersLast) {
    Start(R"(
        early: { type: ProbeNode, From: source }
        source: { type: RerouteNode, Output: [{ type: MemoryNode.Set, Output: deep }, none, [flat]] }
        deep: { type: ProbeNode }
        flat: { type: ProbeNode }
        gate: { type: ConditionNode, From: { Condition: source.Output, Value: { type: IntConstantNode, Value: 7, ValueOutput: [] } } }
        gated: { type: ProbeNode, From: gate }
    )");
    // The node's own outputs go first, in the order written: through the memory to deep, then
    // flat. Nodes that listen with From follow, although early stands above source in the text.
    EXPECT_EQ(On("source", 1), "deep=1 flat=1 early=1 gated=7");
    // There is no "deep-" because MemoryNode.Set keeps its value when its input goes off.
    EXPECT_EQ(Off("source"), "flat- early- gated-");
}

TEST_F(WiringTest, MistakesAreRefusedWithTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"{ type: InitNode, Output: nobody }", "nothing is called 'nobody'"},
        {"{ type: InitNode, Output: memory }", "name the port of"},
        {"{ type: InitNode, Output: memory.Clear }", "has no port 'Clear' (MemoryNode has Set, Reset)"},
        {"{ type: InitNode, Output: { type: RoundNode.A } }", "has no port 'A'"},
        {"{ type: InitNode, Output: button }", "takes no input"},
        {"{ type: InitNode, Output: tabs.Garden }", "unknown state 'Garden'"},
        {"{ type: NotNode, From: button }", "name the output of"},
        {"{ type: NotNode, From: button.Tapped }", "has no output 'Tapped'"},
        {"{ type: IntToStringNode, Format: Q }", "no number format"},
        {"{ type: FsmToStateNode, Fsm: { States: [A] }, State: B }", "has no state 'B'"},
        {"{ type: NodeGraph, Nodes: [nowhere/] }", "has no nodes"},
        {"{ type: Template, ArrayController: {} }", "[ArrayController] Node is not set in wrong"},
        {"{ type: Template, ArrayController: { Node: memory } }", "is no ArrayNode"},
        {"{ type: Template, NodeGraphInitializer: { Graph: { Nodes: [memory] } } }", "leaves out the node"},
        {"{ type: RerouteNode, Output: { type: PortalEnterNode, Target: { Exit: [memory.Set, wrong] } } }",
         "Wiring loop: case15/wrong -> "},
    };
    // The number becomes part of the file name and so of node names in messages. The loop is the
    // fifteenth case and expects "case15/wrong", so a case inserted before it changes that text.
    int number = 0;
    for (const auto& [yaml, mistake] : cases) {
        const std::string file = Format("case{}/board.yaml", ++number);
        const std::string mistakes = TryLoad({{file, "wrong: " + yaml + R"(
memory: { type: MemoryNode }
button: { type: ButtonSenderNode }
tabs: { type: StateMachineNode, Outputs: { Shop: [] } })"}});
        EXPECT_THAT(mistakes, testing::AllOf(HasSubstr(file + ":1"), HasSubstr(mistake))) << yaml;
    }
}

TEST_F(WiringTest, ALoopNamesItsNodesAndLeavesTheBoardUsable) {
    Start(R"(
        entry: { type: RerouteNode, Output: ping }
        ping: { type: InstantNode, Output: pong.Value }
        pong: { type: ConditionNode, Output: ping }
        seen: { type: ProbeNode, From: entry }
    )");
    // ping and pong form a ring, but it closes only while pong's condition is on. With the
    // condition off, pong passes nothing on and the same wiring works, which is why this loop
    // shows up when the board runs and not when it loads.
    On("pong.Condition");
    EXPECT_THAT([&] { On("entry"); },
                testing::ThrowsMessage<Board::WiringLoopError>(testing::EndsWith("loop: pong -> ping -> pong")));
    Off("pong.Condition");
    // The trace holds this one entry, so the failed activation did not reach seen, which listens
    // to entry and would have fired after its outputs.
    EXPECT_EQ(On("entry"), "seen+");
}

TEST_F(WiringTest, AMissingTargetIsDroppedOnce) {
    Start("{ source: { type: RerouteNode, Output: [a, b] }, a: { type: ProbeNode }, b: { type: ProbeNode } }");
    Destroy(Assets::FindObject("a"));
    EXPECT_EQ(On("source"), "b+");
    EXPECT_EQ(Off("source"), "b-");
    // Two calls passed over the destroyed target, but there is one entry: the first drops it from
    // the list, so the second does not meet it again.
    EXPECT_EQ(Logged.Take("[Output] Patching Targets OnAfterDeserialize"), 1);
}

// The graph lists b/ before /, so two starts first. The root folder takes in b/ again, but two is
// not started a second time; one and the constant in scene.yaml follow.
TEST_F(WiringTest, TheGraphStartsEachNodeOnceInTheOrderOfItsFolders) {
    ASSERT_EQ(TryLoad({{"a/board.yaml", "{ one: { type: IntConstantNode, Value: 1, ValueOutput: seen } }"},
                       {"b/board.yaml", "{ two: { type: IntConstantNode, Value: 2, ValueOutput: seen } }"},
                       {"scene.yaml", R"(
                           seen: { type: ProbeNode, From: { type: IntConstantNode, Value: 3 } }
                           scene: { type: Template, NodeGraphInitializer: { Graph: { Nodes: [b/, /] } } })"}}),
              "");
    Runtime.OpenScene("scene");
    EXPECT_EQ(Trace(), "seen=2 seen=1 seen=3");
}

TEST_F(WiringTest, NegationsComeOutRightWhereverTheyAreWritten) {
    Start(R"(
        always: { type: InitNode, Output: never }
        never: { type: NotNode, Output: [off, again] }
        again: { type: NotNode, Output: on }
        off: { type: ProbeNode }
        on: { type: ProbeNode }
    )");
    // The chain passes through interim values while it starts, and what counts is where it ends.
    // always is on, so never is off and again is on: the last entry for off is down and the last
    // for on is up.
    EXPECT_EQ(Trace(), "on+ off+ on- off- on+");
}

TEST_F(WiringTest, StartUpGoesOnPastAMissingOrFailingNode) {
    Types().Add<FailingNode>();
    Load(R"(
        gone: { type: InitNode }
        failing: { type: FailingNode }
        seen: { type: ProbeNode, From: { type: InitNode } }
        graph: { type: NodeGraph, Nodes: [failing, gone, seen] }
    )");
    // Destroyed between loading and starting, so the graph meets a null at index 1, between the
    // node that fails and the one that must still run.
    Destroy(Assets::FindObject("gone"));
    Assets::Get<Board::NodeGraph>("graph")->Initialize();
    EXPECT_EQ(Trace(), "seen+");
    EXPECT_EQ(Logged.Take("cannot initialize"), 1);
    EXPECT_EQ(Logged.Take("second pass"), 1);
    // Two entries, because the null is met in both the Initialize and the PostInitialize pass.
    EXPECT_EQ(Logged.Take("[NodeGraph] Null node at index 1"), 2);
}

TEST_F(WiringTest, ATaskNodeReportsEachOutcome) {
    Types().Add<ManualTaskNode>();
    StartProbed("{ type: ManualTaskNode }");
    // Starts the node with a fresh completion source and returns a handle to it. The source has to
    // be in place before On, since the node asks for its task when it is activated. The activation
    // is in GLOBAL/4, but the outputs are traced without a scope.
    const auto run = [&] {
        const CompletionSource<int> task = Assets::Get<ManualTaskNode>("node")->Next = {};
        EXPECT_EQ(On("node", {}, ScopeOf({4})), "InProgress+");
        return task;
    };

    run().TrySetResult(5);
    EXPECT_EQ(Trace(), "Success=5 Success- InProgress-");
    // Cancelling is neither success nor error: it is logged, and InProgress goes off with no other
    // output.
    run().TrySetCancelled();
    EXPECT_EQ(Trace(), "InProgress-");
    EXPECT_EQ(Logged.Take("[node] Task cancelled"), 1);
    run().TrySetError(Exception("no network"));
    EXPECT_EQ(Trace(), "Error+ Error- InProgress-");

    // An error thrown by a target of Success is treated as a failure of the task. Error pulses
    // after Success=6, and InProgress still goes off, so the node does not stay stuck as running.
    Assets::Get<ProbeNode>("Success")->OnActivated = [] { throw Exception("downstream"); };
    run().TrySetResult(6);
    EXPECT_EQ(Trace(), "Success=6 Error+ Error- InProgress-");
    // One entry for "no network" and one for the error from downstream.
    EXPECT_EQ(Logged.Take("[node] Task failure: "), 2);
}

} // namespace
