/*
 * Control starts in Awake, which registers for consent. Each consent result and each later resume
 * runs the same TenjinConnect, so every step of InitInstance has to bear repetition. Data then
 * flows both ways: bus events and user ids go out through the two static handlers, and the
 * attribution answer comes back on the game thread for the debugger and, in part, for Firebase.
 */
#include "services/attribution/TenjinIntegration.h"

#include "framework/debugger/Debugger.h"
#include "services/GameThread.h"
#include "services/ServiceSettings.h"
#include "services/sdk/Analytics.h"
#include "toolkit/analytics/AnalyticsManager.h"

namespace Integration::Attribution {
namespace {

namespace Debugger = HVUtils::Debugger;

// Keys must match these exactly to be copied to Firebase, where they keep their name. Other keys
// reach the debugger alone.
constexpr std::string_view TenjinToFirebaseUserProperty[] = {"campaign_name", "ad_network"};

void OnAttributionInfo(const Sdk::AttributionInfo& info) {
    for (const auto& [key, value] : info) {
        Debugger::Display("Tenjin/" + key, value);
        if (std::ranges::count(TenjinToFirebaseUserProperty, key) > 0)
            Sdk::Get<Sdk::IFirebaseAnalytics>()->SetUserProperty(key, value);
    }
}

// The filter works on prefixes, so "game.leader" also holds back a name like "game.leaderboard".
// Event parameters are not forwarded.
void OnEventTriggered(const std::string& name, const Analytics::EventParameters&) {
    if (!name.empty() && !name.starts_with("game.leader") && !name.starts_with("game.super"))
        TenjinCommon::GetCurrentPlatformTenjin().SendEvent(name);
}

void OnUserPropertySet(const std::string& name, const std::string& value) {
    if (name == "profile_id" || name == "user_id")
        TenjinCommon::GetCurrentPlatformTenjin().SetCustomerUserId(value);
}

void InitInstance(Sdk::IAttribution& instance) {
    // This line does more than display: OptInOutUsingCmp is called here, so removing it would drop
    // the consent step that has to precede Connect.
    Debugger::Display("Tenjin/CMP Opt In", ToText(instance.OptInOutUsingCmp()));
    instance.OptOutParams({"imei"});
    instance.SubscribeAdImpressions();
    instance.Connect();
    instance.GetAttributionInfo(AsGameThreadCallback<Sdk::AttributionInfo>(&OnAttributionInfo));
    // A resume comes through here again, and a handler registered twice would send each event
    // twice.
    Analytics::AnalyticsManager::UserPropertySet().Resubscribe(&OnUserPropertySet);
    Analytics::AnalyticsManager::EventTriggered().Resubscribe(&OnEventTriggered);
}

} // namespace

Sdk::IAttribution& TenjinCommon::GetAndroidInstance() {
    return Sdk::Get<Sdk::IAttributionProvider>()->GetInstance(ServiceSettings::Current().AttributionApiKeyAndroid);
}

Sdk::IAttribution& TenjinCommon::GetIosInstance() {
    return Sdk::Get<Sdk::IAttributionProvider>()->GetInstance(ServiceSettings::Current().AttributionApiKeyIos);
}

Sdk::IAttribution& TenjinCommon::GetCurrentPlatformTenjin() {
    return GetAndroidInstance();
}

void TenjinIntegration::Describe(TypeBuilder<TenjinIntegration>& type) {
    type.Field("ConsentService", &TenjinIntegration::ConsentService).Required();
}

void TenjinIntegration::TenjinConnect(bool) {
    Sdk::IAttribution& instance = TenjinCommon::GetCurrentPlatformTenjin();
    instance.SetAppStoreType(Sdk::AppStoreType::GooglePlay);
    InitInstance(instance);
}

void TenjinIntegration::Awake() {
    ConsentService->RequireConsent({this, &TenjinIntegration::OnConsent});
}

void TenjinIntegration::OnApplicationPause(bool paused) {
    // A resume before the first consent result must not connect.
    if (!paused && _isInitializedAfterConsent)
        TenjinConnect(false);
}

void TenjinIntegration::OnConsent(const Consent::ConsentInfo& info) {
    Log::Info("[TenjinIntegration] canAskAttDialog: {0}", info.HasConsentToRequestIosIdfa());
    TenjinConnect(false);
    _isInitializedAfterConsent = true;
}

} // namespace Integration::Attribution
