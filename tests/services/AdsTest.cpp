/*
 * Checks the rewarded video, the interstitial, the choice of app key and the impression reports
 * against a local ad service whose events a test can raise by hand. A test starts a node or a
 * scene, makes the service ready, raises events and steps frames, then compares the probe trace,
 * the log or the notes. The order in which the events are raised is often the thing under test, so
 * it should not be rearranged.
 */
#include "ServicesFixture.h"
#include "engine/audio/AudioListener.h"
#include "services/ads/AsyncRewardFlows.h"
#include "services/consent/ConsentService.h"
#include "services/sdk/Analytics.h"
#include "standin/services/LocalAds.h"
#include "support/DebugActions.h"

using Engine::AudioListener;
using testing::ElementsAre;

namespace {

struct AdsTest : ServicesFixture {
    static Standin::LocalAds& Ads() { return Installed<Standin::LocalAds, Sdk::IAdMediation>(); }

    /// Starts the service, and leaves its further events to the test.
    void TakeOver() {
        // Init gets its frame before Stalls is set, so that the stall holds back only what comes
        // after the start.
        Ads().Init("key");
        Step();
        Ads().Rigging.Stalls = true;
    }
};

TEST_F(AdsTest, ARewardCountsOnlyBeforeTheClose) {
    StartProbed("{ type: IronSourceShowRewardedVideoNode }");
    auto& video = Ads().RewardedVideo;
    EXPECT_EQ(On("node", 7, ScopeOf({1})), "") << "it waits for the service";
    TakeOver();
    video.Opened.Raise({});
    EXPECT_TRUE(AudioListener::IsPaused());
    // The reward and the close arrive within one frame. The audio resumes inside the Closed
    // handler, but the node's output waits for the next Step, which is why the trace is still
    // empty before it.
    video.Rewarded.Raise({}, {});
    video.Closed.Raise({});
    EXPECT_FALSE(AudioListener::IsPaused());
    EXPECT_EQ(Trace(), "");
    Step();
    // The value 7 and the scope {1} were given before the service had started, so the node has to
    // keep both through the wait to produce 7@1.
    EXPECT_EQ(Trace(), "Success=7@1 Success-@1");

    On("node", 8);
    // The same two events the other way round: the close ends the flow, so the reward after it
    // changes nothing and 8 leaves through Fail.
    video.Closed.Raise({});
    video.Rewarded.Raise({}, {});
    Step();
    EXPECT_EQ(Trace(), "Fail=8 Fail-");
    EXPECT_EQ(Logged.Take("[IronSourceShowRewardedVideoNode] node AD Closed without reward"), 1);
}

TEST_F(AdsTest, AFailedOrCancelledVideoResumesTheAudioAndStopsListening) {
    using namespace Integration::Ads;
    TakeOver();
    auto& video = Ads().RewardedVideo;
    const auto failed = AsyncRewardFlows::RewardedAdFlowAsync();
    video.Opened.Raise({});
    // No Closed event follows here, so the failure itself has to resume the audio that Opened
    // paused.
    video.ShowFailed.Raise({}, {});
    EXPECT_THROW(failed.Result(), IronSourceAdException);
    EXPECT_FALSE(AudioListener::IsPaused());

    const CancellationSource source;
    const auto cancelled = AsyncRewardFlows::RewardedAdFlowAsync(source.Token());
    video.Opened.Raise({});
    source.Cancel();
    EXPECT_THROW(cancelled.Result(), CancelledError);
    // A handler left behind by the cancelled flow would pause the audio again at this event.
    video.Opened.Raise({});
    EXPECT_FALSE(AudioListener::IsPaused());
}

TEST_F(AdsTest, AnInterstitialIsLoadedFirst) {
    StartProbed("{ type: IronSourceShowInterstitialNode }");
    On("node");
    // Init has not been called yet, so there is nothing to show and the node ends with Fail. The
    // same signal after Init ends with Success.
    Step(4);
    EXPECT_EQ(Trace(), "Fail+ Fail-");
    EXPECT_EQ(
        Logged.Take("[IronSourceShowInterstitialNode] node Failed to show interstitial AD: No advertisement to show"),
        1);

    Ads().Init("key");
    On("node");
    Step(4);
    EXPECT_EQ(Trace(), "Success+ Success-");
    EXPECT_EQ(Logged.Count("[IronSourceShowInterstitialNode] node Success"), 1);
}

TEST_F(AdsTest, AStoredKeyServesOneStartAndImpressionsAreReported) {
    Standin::LocalConsent::Store("1");
    StartWithSettings("scene: { type: Template, IronSourceIntegration: { ConsentService: consent } }");
    Step(2);
    // Requests consent, gives the result ten frames to arrive and returns the key the ad service
    // then holds.
    const auto keyAfterAResult = [&] {
        Assets::Get<Integration::Consent::ConsentService>("consent")->RequestUpdateConsent();
        Step(10);
        return Ads().AppKey();
    };
    // The stored choice is used up by one start: the first result brings the key "test", the
    // second is back at "prod" from the settings.
    RunDebugAction("ADS/Set Test");
    EXPECT_EQ(keyAfterAResult(), "test");
    EXPECT_EQ(keyAfterAResult(), "prod");

    // Drops the notes of the starts above, so that the comparison covers the two impressions
    // alone.
    TakeNotes();
    Sdk::Get<Sdk::IFirebaseAnalytics>()->SetCollectionEnabled(true);
    // Missing data must leave no note, while empty data is reported with a fallback text for each
    // missing name. One note for two events shows both.
    Ads().ImpressionDataReady.Raise(std::nullopt);
    Ads().ImpressionDataReady.Raise(Sdk::ImpressionData());
    EXPECT_THAT(TakeNotes(),
                ElementsAre("analytics: ad_impression ad_platform='ironSource' ad_source='No ad_source' "
                            "ad_unit_name='No instance_name' ad_format='No ad_format' currency='USD' value=0"));

    // The click comes after the scene is gone, so a log line would mean that its handler was still
    // subscribed.
    Destroy(Scene::Find("scene"));
    Ads().Interstitial.Clicked.Raise({});
    EXPECT_EQ(Logged.Count("InterstitialOnAdClickedEvent"), 0);
}

} // namespace
