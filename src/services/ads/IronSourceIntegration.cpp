/*
 * Brings up the advertisement service once consent allows it, and ties it to the log, the
 * analytics and the debug menu. Start hooks up the events first and asks for consent last; an
 * allowing answer leads through OnConsent to StartService, which validates, initialises and then
 * adds the debug entries. The application key comes from a stored preference if there is one and
 * from the settings otherwise.
 */
#include "services/ads/IronSourceIntegration.h"

#include "engine/os/Preferences.h"
#include "framework/debugger/Debugger.h"
#include "services/ServiceSettings.h"
#include "services/sdk/Ads.h"
#include "services/sdk/Analytics.h"

namespace Integration::Ads {
namespace {

namespace Debugger = HVUtils::Debugger;
namespace Preferences = Engine::Preferences;

Sdk::IAdMediation& Mediation() {
    return *Sdk::Get<Sdk::IAdMediation>();
}

void OnImpressionDataReady(const std::optional<Sdk::ImpressionData>& impression) {
    if (!impression)
        return;
    // Absent texts get a readable placeholder and absent revenue counts as 0, so the event has the
    // same six parameters each time.
    const std::vector<Sdk::AnalyticsParameter> parameters = {
        {"ad_platform", "ironSource"},
        {"ad_source", impression->AdNetwork.value_or("No ad_source")},
        {"ad_unit_name", impression->InstanceName.value_or("No instance_name")},
        {"ad_format", impression->AdFormat.value_or("No ad_format")},
        {"currency", "USD"},
        {"value", impression->Revenue.value_or(0)},
    };
    Sdk::Get<Sdk::IFirebaseAnalytics>()->LogEvent("ad_impression", parameters);
}

// The entries act on the service directly, without the waits and audio handling of the reward
// flows.
void AddDebugEntries(const std::string& appKey) {
    Debugger::Display("ADS/Show Rewarded if available", [] {
        if (Mediation().IsRewardedVideoAvailable())
            Mediation().ShowRewardedVideo();
    });
    Debugger::Display("ADS/Load Interstitial", [] { Mediation().LoadInterstitial(); });
    Debugger::Display("ADS/Show Interstitial", [] { Mediation().ShowInterstitial(); });
    Debugger::Display("ADS/Load Rewarded", [] { Mediation().LoadRewardedVideo(); });
    Debugger::Display("ADS/Show Rewarded", [] { Mediation().ShowRewardedVideo(); });
    Debugger::Display("ADS/Test Suite", [] { Mediation().LaunchTestSuite(); });
    Debugger::Display("ADS/App Key", appKey);

    // Returns a handler that owns a copy of the key. Running it only writes the preference; the
    // service keeps its present key until StartService next reads the preference.
    const auto store = [](const std::string& key) {
        return [key] { Preferences::SetString(IronSourceIntegration::PlayerPrefsKey, key); };
    };
    Debugger::Display("ADS/Set Halvard Studio", store(ServiceSettings::Current().IronSourceAppKeyProd));
    Debugger::Display("ADS/Set Test", store(ServiceSettings::Current().IronSourceAppKeyTest));
}

} // namespace

void IronSourceIntegration::Describe(TypeBuilder<IronSourceIntegration>& type) {
    type.Field("ConsentService", &IronSourceIntegration::ConsentService).Required();
}

void IronSourceIntegration::Start() {
    // The handlers come before the consent request, so that events following an immediate answer
    // are logged too.
    LogServiceEvents();
    Mediation().InitializationCompleted.Subscribe({this, &IronSourceIntegration::OnInitializationCompleted});
    // This handler is a free function with no owner to end its subscription, unlike the ones bound
    // to this component.
    Mediation().ImpressionDataReady.Resubscribe(&OnImpressionDataReady);
    ConsentService->RequireConsent({this, &IronSourceIntegration::OnConsent});
}

void IronSourceIntegration::OnApplicationPause(bool paused) {
    Mediation().OnApplicationPause(paused);
}

template <class... Args>
void IronSourceIntegration::LogEach(Event<Args...>& event, Pattern pattern) {
    // The pattern is captured by value and filled by argument position: for ShowFailed, {0} is the
    // error and {1} the info.
    event.Subscribe({this, [this, pattern](const Args&... args) { LogLine(Format(pattern, args...)); }});
}

void IronSourceIntegration::LogLine(std::string_view message) const {
    Log::Info(*this, "[IronSourceIntegration] {}", message);
}

void IronSourceIntegration::LogServiceEvents() {
    auto& video = Mediation().RewardedVideo;
    LogEach(video.Opened, "RewardedVideoOnAdOpenedEvent With AdInfo {0}");
    LogEach(video.Closed, "RewardedVideoOnAdClosedEvent With AdInfo {0}");
    LogEach(video.Available, "RewardedVideoOnAdAvailable With AdInfo {0}");
    LogEach(video.Unavailable, "RewardedVideoOnAdUnavailable");
    LogEach(video.ShowFailed, "RewardedVideoOnAdShowFailedEvent With Error {0} And AdInfo {1}");
    LogEach(video.Rewarded, "RewardedVideoOnAdRewardedEvent With Placement {0} And AdInfo {1}");
    LogEach(video.Clicked, "RewardedVideoOnAdClickedEvent With Placement {0} {1}");

    auto& interstitial = Mediation().Interstitial;
    LogEach(interstitial.Ready, "InterstitialOnAdReadyEvent With AdInfo {0}");
    LogEach(interstitial.LoadFailed, "InterstitialOnAdLoadFailed With Error {0}");
    LogEach(interstitial.Opened, "InterstitialOnAdOpenedEvent With AdInfo {0}");
    LogEach(interstitial.Clicked, "InterstitialOnAdClickedEvent With AdInfo {0}");
    LogEach(interstitial.ShowSucceeded, "InterstitialOnAdShowSucceededEvent With AdInfo {0}");
    LogEach(interstitial.ShowFailed, "InterstitialOnAdShowFailedEvent With Error {0} and AdInfo {1}");
    LogEach(interstitial.Closed, "InterstitialOnAdClosedEvent With AdInfo {0}");
}

void IronSourceIntegration::OnInitializationCompleted() {
    Debugger::Display("ADS/Status", "Initialized");
    LogLine("SDK Initialization Completed");
}

void IronSourceIntegration::OnConsent(const Consent::ConsentInfo& info) {
    // A refusal only skips the start; it does not stop a service that already runs.
    if (info.CanRequestAds())
        StartService();
}

void IronSourceIntegration::StartService() {
    Debugger::Display("ADS/Status", "Validating integration");
    Mediation().ValidateIntegration();
    Debugger::Display("ADS/Version", Mediation().PluginVersion());

    Debugger::Display("ADS/Status", "Initializing");
    LogLine("Initializing");
    LogLine("is_test_suite enable");
    // Has to precede Init for the test suite entry in the debug menu to work.
    Mediation().SetMetaData("is_test_suite", "enable");

    // A stored key wins over the production key for one start. With the test key stored, this
    // start uses it, the delete below clears it, and the next start falls back to production.
    const std::string appKey = Preferences::GetString(PlayerPrefsKey, ServiceSettings::Current().IronSourceAppKeyProd);
    Mediation().Init(appKey);
    Preferences::DeleteKey(PlayerPrefsKey);
    AddDebugEntries(appKey);
}

} // namespace Integration::Ads
