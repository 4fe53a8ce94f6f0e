/*
 * Replaces the engine analytics settings as a whole when the stored switch is off, and otherwise
 * leaves them untouched.
 */
#include "services/analytics/VelmorAnalyticsSetup.h"

#include "services/consent/ConsentInfo.h"
#include "services/sdk/Analytics.h"

void Analytics::VelmorAnalyticsSetup::Setup() {
    if (Integration::Consent::DataCollection::IsEnabled())
        return;
    *Sdk::Get<Sdk::EngineAnalytics>() = {
        .Enabled = false, .DeviceStatsEnabled = false, .LimitUserTracking = true, .InitializeOnStartup = false};
}
