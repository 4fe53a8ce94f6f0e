/*
 * Runs the nodes for Firebase start, sign-in, push messages and remote config on a board, over
 * local versions of the services. Signals go in through On, frames are stepped while tasks finish,
 * and the probe trace, the log and the current user show the outcome. Preferences that a node
 * reads when it starts have to be written before the board is started.
 */
#include "engine/os/Preferences.h"
#include "services/ServiceTypes.h"
#include "services/firebase/FirebaseAuthUtils.h"
#include "services/firebase/FirebaseMessagingNode.h"
#include "standin/services/LocalFirebase.h"
#include "standin/services/LocalServices.h"
#include "support/BoardTest.h"

using namespace Integration::Firebase;

namespace {

class FirebaseTest : public BoardTest {
protected:
    FirebaseTest() {
        RegisterServiceTypes(Types());
        Standin::RegisterLocalServices(Types());
    }

    static Sdk::IAuth& Auth() { return *Sdk::Get<Sdk::IAuth>(); }
};

TEST_F(FirebaseTest, AFailedCheckEndsAndTheNextTriesAgain) {
    struct BrokenApp final : Sdk::IFirebaseApp {
        // Throws before there is a task to wait for, so the failure is handled within the signal
        // itself and InProgress goes on and off without a Step.
        Task<Sdk::DependencyStatus> CheckAndFixDependenciesAsync() override { throw Exception("no status"); }
        void ReportUncaughtExceptionsAsFatal(bool) override {}
    };
    Sdk::Install<Sdk::IFirebaseApp>(MakeRef<BrokenApp>());
    StartProbed("{ type: FirebaseInitNode }");
    EXPECT_EQ(On("node"), "InProgress+ InProgress-");
    EXPECT_EQ(Logged.Take("no status"), 1);
    EXPECT_EQ(Logged.Take("Could not resolve"), 1);

    // Replaced while the node is running: the node has to look up the app again at each attempt,
    // and its failed check must not block the next.
    Sdk::Install<Sdk::IFirebaseApp>(MakeRef<Standin::LocalFirebaseApp>());
    On("node");
    Step(2);
    EXPECT_EQ(Trace(), "Ready+ InProgress-");
    // Once ready, a further signal starts no new check.
    EXPECT_EQ(On("node"), "");
}

TEST_F(FirebaseTest, AGameCenterCredentialSignsInThoughThereIsNoLocalPlayer) {
    StartProbed("{ type: GameCenterFirebaseAuthNode }", "player: { type: GameCenterNode, Active: seen }\n"
                                                        "seen: { type: ProbeNode }");
    On("node");
    On("player");
    Step(2);
    // The trace covers both nodes, and neither reports anything. The sign-in therefore shows only
    // in the current user.
    EXPECT_EQ(Trace(), "");
    ASSERT_TRUE(Auth().CurrentUser());
}

TEST_F(FirebaseTest, TheUserIsMirroredOnceForEachChange) {
    StartProbed("{ type: FirebaseAuthNode }");
    On("node.FirebaseReady");
    // The second signal must not subscribe again, or each change below would be traced twice.
    On("node.FirebaseReady");
    Auth().SignInAnonymouslyAsync();
    Step(2);
    // An anonymous user has an id but no name, so UserName is switched off while UserId carries a
    // value. Deleting the user switches off both.
    EXPECT_EQ(Trace(), "UserName- UserId=" + Auth().CurrentUser()->UserId);
    On("node.DeleteUser");
    Step(2);
    EXPECT_EQ(Trace(), "UserName- UserId-");
}

TEST_F(FirebaseTest, LinkingKeepsTheUserAndARefusedLinkSignsInAfresh) {
    int asked = 0;
    // Counts how often a credential is asked for, which tells a reused credential from a fresh
    // one.
    const auto credential = [&] {
        ++asked;
        return Auth().GetGameCenterCredentialAsync();
    };
    Auth().SignInAnonymouslyAsync();
    const std::string first = Auth().CurrentUser()->UserId;
    // The first call links the credential to the anonymous user, and the second finds it linked
    // already. Neither may change the user id.
    FirebaseAuthUtils::TryLinkOrSignIn(credential).Result();
    FirebaseAuthUtils::TryLinkOrSignIn(credential).Result();
    EXPECT_EQ(Auth().CurrentUser()->UserId, first);
    EXPECT_EQ(Logged.Count("Successfully linked"), 1);
    EXPECT_EQ(Logged.Count("Already signed in"), 1);

    // Moves to another anonymous user, while the credential still belongs to the first one.
    Auth().SignInAnonymouslyAsync();
    asked = 0;
    FirebaseAuthUtils::TryLinkOrSignIn(credential).Result();
    // One credential goes into the refused link and a second one into the sign-in that follows,
    // which leads back to the first user.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Auth().CurrentUser()->UserId, first);
    EXPECT_EQ(Logged.Take("Failed to link"), 1);
}

TEST_F(FirebaseTest, AStoredPushTokenWithoutATimeCountsAsNew) {
    Engine::Preferences::SetString("FcmToken", "secret");
    // This is not a number, so the time cannot be read and the current time is stored instead.
    Engine::Preferences::SetString("FcmTokenObtained", "soon");
    StartProbed("{ type: FirebaseMessagingNode }");
    EXPECT_EQ(Trace(), "FcmToken=secret FcmToken=secret");
    EXPECT_EQ(FirebaseMessagingNode::TokenObtainedTimestamp(), static_cast<std::int64_t>(TestClock.UnixTime()));
    EXPECT_EQ(Logged.Take("Failed to get obtained timestamp"), 1);
    // The token itself must never reach the log.
    EXPECT_EQ(Logged.Count("secret"), 0);
}

TEST_F(FirebaseTest, RemoteValuesAreParsedAndABadOneStarvesNoOther) {
    // The nodes a to f share the template "key" and one probe, so the trace is a single sequence
    // over all of them. The text " +12 " is read as 12 and "1e3" as 1000, while "12.5" is no whole
    // number and the unknown key has no value, so both give out-. The unreadable "maybe" is logged
    // and does not keep the later nodes from their values.
    Start(R"(
values: { type: RemoteConfigValues, Values: { bad: maybe, flag: "ON", whole: " +12 ", part: "12.5", large: "1e3" } }
service: { type: FirebaseRemoteConfigService }
fetch: { type: FirebaseRemoteConfigNode, Service: service }
out: { type: ProbeNode }
key: { params: {}, Service: service, Value: out }
a: { use: key, type: FirebaseRemoteConfigBoolNode, Key: bad, NoValue: out }
b: { use: key, type: FirebaseRemoteConfigBoolNode, Key: flag }
c: { use: key, type: FirebaseRemoteConfigIntNode, Key: whole }
d: { use: key, type: FirebaseRemoteConfigIntNode, Key: part }
e: { use: key, type: FirebaseRemoteConfigFloatNode, Key: large }
f: { use: key, type: FirebaseRemoteConfigStringNode, Key: unknown }
)");
    EXPECT_EQ(Trace(), "out+");
    On("fetch.FirebaseReady");
    Step(2);
    EXPECT_EQ(Trace(), "out+ out=12 out- out=1000 out-");
    EXPECT_EQ(Logged.Take("'maybe' is not a boolean value"), 1);
    EXPECT_EQ(Logged.Count("00:12:00"), 1);
}

TEST_F(FirebaseTest, DisabledStepsStopAtTheFirstNumberThatIsTooLarge) {
    Start("steps: { type: TutorialRemoteConfigDisabledStepsNode, Outputs: [a, b, c] }\n"
          "a: { type: ProbeNode }\nb: { type: ProbeNode }\nc: { type: ProbeNode }");
    // Numbers count the outputs from 1 and are taken in the order of the text, separated by a
    // comma or a semicolon. Here 0 is skipped, 3 signals c and 1 signals a.
    EXPECT_EQ(On("steps", "0, 3;1"), "c+ a+");
    // There are only three outputs, so 7 ends the list and the 3 after it is not reached.
    EXPECT_EQ(On("steps", "2,7,3"), "b+");
    // A number too large for 64 bits ends the list in the same way instead of wrapping round to a
    // valid one.
    EXPECT_EQ(On("steps", "1,99999999999999999999,2"), "a+");
}

} // namespace
