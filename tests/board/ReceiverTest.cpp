/*
 * Drives receiver controllers and array nodes through boards written as YAML and checks what
 * reaches them. A test registers its own types first, because the board text names them, then
 * starts the board and switches nodes with On and Off in chosen scopes. NumberView keeps the
 * latest number in Shown, so a test can read a subscriber's view straight after a call. The array
 * test reads the trace left by probes instead, where a scope follows the @ sign.
 */
#include "board/ScopedController.h"
#include "board/nodes/ArrayNode.h"
#include "board/nodes/Receivers.h"
#include "support/BoardTest.h"

namespace {

using ReceiverTest = BoardTest;

NAMED_ENUM(Tier, Bronze, Silver);

// An empty Shown means that the view was reset or has not received a number yet.
class NumberView final : public Board::ReceiverController<Board::IntReceiverNode> {
public:
    std::optional<int> Shown;

private:
    void OnSet(const int& number) override { Shown = number; }
    void OnReset() override { Shown.reset(); }
};

TEST_F(ReceiverTest, SubscribersFollowTheirScopeAndThoseAroundIt) {
    Types().Add<NumberView>();
    Start(R"(
        number: { type: IntReceiverNode }
        scene:
          type: Template
          NumberView: { Receiver: number }
          children:
            holder: { active: false, FreeScopedDomainObject: {}, children: { inner: { NumberView: { Receiver: number } } } }
    )");
    const auto outer = Find<NumberView>("scene"), inner = Find<NumberView>("inner");
    const auto holder = Find<Board::FreeScopedDomainObject>("holder");
    On("number", 7);
    holder->AssignScope(ScopeOf({1, 2}));
    holder->GetGameObject().SetActive(true);
    EXPECT_EQ(inner->Shown, 7);

    // Silver arrives as its number, 1, and in GLOBAL/1 it takes the place of the global 7 for
    // inner, which sits in GLOBAL/1/2. The refused 2.0f leaves that 1 standing, and so does
    // switching off GLOBAL/1/2, where nothing was on.
    On("number", Tier::Silver, ScopeOf({1}));
    EXPECT_THROW(On("number", 2.0f, ScopeOf({1})), CastError);
    Off("number", ScopeOf({1, 2}));
    EXPECT_EQ(inner->Shown, 1);
    EXPECT_EQ(outer->Shown, 7);

    // Losing the nearer value resets inner. It does not fall back to the 7 that is still on
    // globally.
    Off("number", ScopeOf({1}));
    EXPECT_EQ(inner->Shown, std::nullopt);

    // The scope moves although the change is logged: the 9 in GLOBAL/1 passes by GLOBAL/3, and
    // inner picks up the global 7.
    holder->AssignScope(ScopeOf({3}));
    EXPECT_EQ(Logged.Take("Should not change Scope of FreeScopedDomainObject while it is active"), 1);
    On("number", 9, ScopeOf({1}));
    EXPECT_EQ(inner->Shown, 7);
}

TEST_F(ReceiverTest, ANamedHolderSeesWhatItsNodeLetsThrough) {
    Types().Add<NumberView>();
    Start(R"(
        left: { type: LimitScopeNode, Output: { type: PortalEnterNode, Target: { Exit: number } } }
        number: { type: IntReceiverNode }
        scene:
          type: Template
          NumberView: { Receiver: number }
          children: { inner: { NamedScopedDomainObject: { Node: left }, NumberView: { Receiver: number } } }
    )");
    // inner names left as its node, so the 4 that left lets through reaches the view there, while
    // the view on scene, outside that holder, stays empty.
    On("left", 4);
    EXPECT_EQ(Find<NumberView>("inner")->Shown, 4);
    EXPECT_EQ(Find<NumberView>("scene")->Shown, std::nullopt);
}

TEST_F(ReceiverTest, AnArrayWalksASnapshotAndTakesDownWhatAnErrorLeft) {
    StartProbed("{ type: ArrayNode }");
    const auto probe = Assets::Get<ProbeNode>("Instance");
    const int key = Assets::FindObject("node")->InstanceId();
    EXPECT_LT(key, 0) << "node keys must stay clear of sides and slot ids";
    const auto list = MakeRef<List<int>>(List<int>{10, 20, 30});

    // Emptying the list at the first item must not end the walk: 20 still arrives in slot 1. The
    // throw comes before that slot's Index, so the trace stops after three entries.
    probe->OnActivated = [&] {
        list->clear();
        if (probe->LastValue == Value(20))
            throw Exception("downstream");
    };
    EXPECT_THROW(On("node", list), Exception);
    EXPECT_EQ(Trace(), Format("Instance=10@{0}/0 Index=1@{0}/0 Instance=20@{0}/1", key));
    // The list is empty by now, so this call puts up nothing and takes down slots 0 and 1,
    // including the Index of slot 1 that was not reached.
    EXPECT_EQ(On("node", list), Format("Instance-@{0}/0 Index-@{0}/0 Instance-@{0}/1 Index-@{0}/1", key));
    EXPECT_THROW(On("node", 5), CastError);
}

} // namespace
