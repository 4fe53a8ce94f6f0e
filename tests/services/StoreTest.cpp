/*
 * Checks the review request nodes, the waiting time between reviews and the Play Games nodes,
 * including failures that come late, from another thread or as an exception. The rigging of a
 * local service is changed in the middle of a test to place a failure at a chosen stage. The trace
 * then shows whether a node still finishes, and the log shows which step failed.
 */
#include "ServicesFixture.h"
#include "services/review/FeedbackNodes.h"
#include "services/sdk/Firebase.h"
#include "standin/services/LocalStore.h"

namespace {

using StoreTest = ServicesFixture;

TEST_F(StoreTest, AReviewFlowReportsItsEndOrItsError) {
    auto& rigging = Installed<Standin::LocalReviews, Sdk::IReviewManager>().Rigging;
    StartProbed("{ type: GooglePlayFeedbackRequestNode }");
    On("node");
    Step(3);
    EXPECT_EQ(Trace(), "FlowSuccess+");

    // The first flow is past its request when the store goes away.
    On("node");
    Step();
    // Two flows now overlap: the first fails when it launches and the second at its request, so
    // each of the two errors is logged once and no output is signalled.
    rigging.Fails = true;
    On("node");
    Step(3);
    EXPECT_EQ(Trace(), "");
    EXPECT_EQ(Logged.Take("ErrorLaunchingFlow"), 1);
    EXPECT_EQ(Logged.Take("PlayStoreNotFound"), 1);
}

TEST_F(StoreTest, TheAppStoreFlowDoesNothingHere) {
    StartProbed("{ type: AppStoreFeedbackRequestNode }");
    On("node");
    Step(3);
    EXPECT_EQ(Trace(), "");
}

TEST_F(StoreTest, AReviewIsDueAgainAfterThirtyDays) {
    using namespace Integration::Review::FeedbackStatusOnDevice;
    EXPECT_TRUE(ShouldAskForFeedback());
    MemorizeThatAskedForFeedback();
    Advance(1);
    // The time passed is now 1 + 2,592,000 - 5 seconds, about four seconds short of thirty days.
    // The five seconds added below cross the limit.
    TestClock.Advance(30 * 24 * 3600 - 5);
    Step();
    EXPECT_FALSE(ShouldAskForFeedback());
    Advance(5);
    EXPECT_TRUE(ShouldAskForFeedback());
}

struct PlayGamesTest : ServicesFixture {
    // Both nodes share the probe "busy", so a test signals them one after the other and waits for
    // busy- in between.
    void StartNodes() {
        StartWithSettings(R"(
sign-in: { type: PlayGamesFirebaseAuthNode, Success: success, InProgress: busy, Error: error }
player: { type: PlayGamesServicesNode, DisplayName: name, InProgress: busy }
success: { type: ProbeNode }
error: { type: ProbeNode }
busy: { type: ProbeNode }
name: { type: ProbeNode }
)");
    }

    // The request itself must only signal busy+, and the answer may come no earlier than the
    // following frames. A node that fails at once does not fit this, so such a test calls On
    // directly.
    std::string AnswerTo(const std::string& node) {
        EXPECT_EQ(On(node), "busy+");
        Step(3);
        return Trace();
    }
};

TEST_F(PlayGamesTest, AnswersFromAnotherThreadEndTheRequest) {
    auto& rigging = Installed<Standin::LocalPlayGames, Sdk::IPlayGames>().Rigging;
    StartNodes();
    // Set after the nodes have started, so the failure meets the requests and not the start.
    rigging = {.Fails = true, .UsesOtherThread = true};
    EXPECT_EQ(AnswerTo("sign-in"), "error+ error- busy-");
    EXPECT_EQ(AnswerTo("player"), "busy-");
    EXPECT_EQ(Logged.Take("The player is not signed in"), 2);
    EXPECT_FALSE(Sdk::Get<Sdk::IAuth>()->CurrentUser());

    rigging.Fails = false;
    EXPECT_EQ(AnswerTo("sign-in"), "success+ success- busy-");
    EXPECT_EQ(AnswerTo("player"), "name=Local player busy-");

    // Takes Firebase sign-in away while Play Games still answers, so the second half of the
    // sign-in fails and has to end in error as well.
    Sdk::Install<Sdk::IAuth>({});
    EXPECT_EQ(AnswerTo("sign-in"), "error+ error- busy-");
    EXPECT_EQ(Logged.Take("Failed to authorize in firebase using GPGS"), 1);
}

TEST_F(PlayGamesTest, ALibraryThatThrowsTakesTheFailurePath) {
    using Text = Sdk::Listener<std::string>;
    // Throws from the call instead of using either listener. The nodes have to turn that into
    // their normal failure, or busy would stay on for good. Initialize does nothing, so that the
    // start itself succeeds.
    struct BrokenLibrary final : Sdk::IPlayGames {
        void Initialize(Sdk::Activity) override {}
        void GetCurrentPlayer(Sdk::Activity, Text, Text) override { throw Exception("no such class"); }
        void RequestServerSideAccess(Sdk::Activity, const std::string&, bool, Text, Text) override {
            throw Exception("no such class");
        }
    };
    Sdk::Install<Sdk::IPlayGames>(MakeRef<BrokenLibrary>());
    StartNodes();
    EXPECT_EQ(On("sign-in"), "busy+ error+ error- busy-");
    EXPECT_EQ(On("player"), "busy+ busy-");
    EXPECT_EQ(Logged.Take("no such class"), 2);
}

} // namespace
