/*
 * Checks what the analytics sink, the attribution integration, the advertising id node, the mute
 * switch and the frame time report pass on to the local services. Input comes from
 * AnalyticsManager, a node signal, a device change or stepped frames, and most results are read as
 * notes. TakeNotes empties the list it returns, so a comparison covers only what happened since
 * the previous call, and moving one changes what the next one sees.
 */
#include "ServicesFixture.h"
#include "engine/scene/FrameLoop.h"
#include "services/attribution/AdTrackingNode.h"
#include "services/consent/ConsentService.h"
#include "services/sdk/Analytics.h"
#include "standin/services/LocalDevice.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/screens/ScreenService.h"

using namespace Analytics;
using namespace Integration::Consent;
using Standin::LocalConsent;
using testing::ElementsAre, testing::IsEmpty, testing::StartsWith;

namespace {

struct AnalyticsSinksTest : ServicesFixture {
    // The base constructor runs first and registers the local services, and only then is
    // collection switched on here.
    AnalyticsSinksTest() {
        RegisterToolkitTypes(Types());
        Sdk::Get<Sdk::IFirebaseAnalytics>()->SetCollectionEnabled(true);
    }

    static Standin::LocalDevice& Device() { return Installed<Standin::LocalDevice, Sdk::IDevice>(); }
};

TEST_F(AnalyticsSinksTest, TheSinkTypesValuesAndAppliesConsent) {
    // Two sinks are started but one note is expected, so a second sink must not send the event
    // twice.
    Start("sink: { type: FirebaseAnalyticsNode }\nsecond: { type: FirebaseAnalyticsNode }");
    EventParameters parameters;
    // Each parameter tries one conversion: "screen" is renamed to screen_name, itemId becomes
    // item_id and its text " 12" the number 12, true becomes 1, the empty value is left out, and
    // the enum is sent as its number 3.
    parameters["screen"] = "Home";
    parameters["itemId"] = " 12";
    parameters["won"] = true;
    parameters["absent"] = Value();
    parameters["status"] = Sdk::ConsentStatus::Obtained;
    parameters["time"] = 0.5f;
    AnalyticsManager::TriggerEvent("e", parameters);
    EXPECT_THAT(TakeNotes(), ElementsAre("analytics: e screen_name='Home' item_id=12 won=1 status=3 time=0.5"));

    // The character at position n answers purpose n, so purposes 1 to 4 are given and the later
    // ones are not. That is enough for AnalyticsStorage but for none of the three advertising
    // flags.
    LocalConsent::Store("11110");
    // A signal that carries no ConsentInfo is ignored, which is why only one consent note follows.
    On("sink", "no consent info");
    On("sink", ConsentInfo(Sdk::ConsentStatus::Obtained));
    AnalyticsManager::TriggerEvent("uncollected");
    EXPECT_THAT(TakeNotes(), ElementsAre("analytics: consent AdStorage=False AnalyticsStorage=True "
                                         "AdPersonalization=False AdUserData=False"));
}

TEST_F(AnalyticsSinksTest, AttributionConnectsAfterEachResultAndForwardsOnce) {
    StartWithSettings("scene: { type: Template, TenjinIntegration: { ConsentService: consent } }");
    // Coming back from a pause must not connect while there is no consent result.
    FrameLoop::RunPauseHooks(false);
    EXPECT_THAT(TakeNotes(), IsEmpty());

    LocalConsent::Store(LocalConsent::AllPurposes);
    const auto consent = Assets::Get<ConsentService>("consent");
    consent->RequestUpdateConsent();
    Step(10);
    EXPECT_THAT(TakeNotes(), ElementsAre("attribution: connect", "analytics: property ad_network=organic",
                                         "analytics: property campaign_name=none"));

    // One pause and return gives exactly one further connect.
    FrameLoop::RunPauseHooks(true);
    FrameLoop::RunPauseHooks(false);
    // Of these three events only game.won is passed on, and of the two properties below only
    // profile_id, as the user 7.
    for (const char* name : {"game.leader_used", "game.super_used", "game.won"})
        AnalyticsManager::TriggerEvent(name);
    AnalyticsManager::SetUserProperty("league", "gold");
    AnalyticsManager::SetUserProperty("profile_id", "7");
    EXPECT_THAT(TakeNotes(), ElementsAre("attribution: connect", "attribution: game.won", "attribution: user 7"));

    // Lets answers to the second connect arrive and drops them, so that the last comparison sees
    // only what follows the destruction.
    Step(10);
    TakeNotes();
    Destroy(Scene::Find("scene"));
    // The consent service is an asset and outlives the scene. A new result from it would show as a
    // connect if the integration were still subscribed.
    consent->RequestUpdateConsent();
    Step(10);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(AnalyticsSinksTest, AMissingAdvertisingIdIsTheEmptyText) {
    EXPECT_EQ(Integration::Attribution::AdTrackingNode::HashMd5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // The failure is delivered from another thread, so the node needs some frames before its
    // outputs appear.
    Device().Rigging = {.Fails = true, .UsesOtherThread = true};
    StartProbed("{ type: AdTrackingNode }");
    On("node");
    Step(3);
    // The failed request still ends in a full set of outputs: the id is sent as a text without
    // characters, and its hash is computed as usual.
    EXPECT_EQ(Trace(), "AdId= AdIdMd5=D41D8CD98F00B204E9800998ECF8427E TrackingEnabled-");
}

TEST_F(AnalyticsSinksTest, TheMuteSwitchSendsAnEventOnlyWhenItChanges) {
    // The device is muted before the start, so the start reports the property but no event. Only
    // the later change sends the event, ahead of the new property value.
    Device().SetMuted(true);
    Start(R"(
sink: { type: FirebaseAnalyticsNode }
unmuted: { type: AnalyticsEvent, EventName: unmuted }
scene: { type: Template, AudioAnalytics: { UnMutedEvent: unmuted, DeviceIsMutedUserProperty: { Name: muted } } }
)");
    Device().SetMuted(false);
    EXPECT_THAT(TakeNotes(),
                ElementsAre("analytics: property muted=True", "analytics: unmuted", "analytics: property muted=False"));
}

TEST_F(AnalyticsSinksTest, AScreenIsReportedWhenMoreThanAQuarterOfEnoughFramesWereSlow) {
    using namespace ScreenManagement;
    Start(R"(
sink: { type: FirebaseAnalyticsNode }
screens: { type: ScreenService }
page: { type: Template, RectTransform: {} }
Measured: { type: Screen, Template: page }
Next: { type: Screen, Template: page }
Popup: { type: Screen, Type: overlay, Template: page }
slow: { type: AnalyticsEvent, EventName: slow }
scene: { type: Template, ScreenFpsAnalytics: { ScreenService: screens, BadFrameTimeEvent: slow } }
)");
    const auto show = [](const char* name) { Assets::Get<ScreenService>("screens")->Show(Assets::Get<Screen>(name)); };
    // Shows the screen for 2 + measured frames and then leaves it, which triggers the report. The
    // first two frames are slow but not counted, so exactly "bad" of the measured ones are slow:
    // reportsOf(11, 3) runs 13 frames, of which the first five are slow.
    const auto reportsOf = [&](int measured, int bad) {
        show("Measured");
        for (int frame = 0; frame < 2 + measured; ++frame) {
            // An overlay in the middle must not end the measurement: the report still names
            // Measured and counts 11 frames.
            if (frame == 5)
                show("Popup");
            TestClock.Advance(frame < 2 + bad ? 0.1 : 0);
            Step();
        }
        show("Next");
        return TakeNotes();
    };
    // Ten frames are too few for a report, even if all are slow. With twelve, 3 / 12 is exactly a
    // quarter and not yet more. With eleven, 3 / 11 is about 0.27 and is reported.
    EXPECT_THAT(reportsOf(10, 10), IsEmpty());
    EXPECT_THAT(reportsOf(12, 3), IsEmpty());
    EXPECT_THAT(reportsOf(11, 3),
                ElementsAre(AllOf(StartsWith("analytics: slow screen_name='Measured' frame_time_avg=0.04"),
                                  testing::EndsWith("frames_measured=11"))));
}

} // namespace
