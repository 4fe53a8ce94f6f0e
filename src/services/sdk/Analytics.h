#pragma once

#include "base/Enum.h"
#include "base/OrderedMap.h"
#include "services/sdk/Sdk.h"

#include <variant>

namespace Sdk {

struct AnalyticsParameter {
    std::string Name;
    std::variant<double, std::string> Value;
};

NAMED_ENUM(ConsentType, AdStorage, AnalyticsStorage, AdPersonalization, AdUserData);

struct ConsentSetting {
    ConsentType Type;
    bool IsGranted;
};

struct IFirebaseAnalytics {
    // The parameter names that the service's own reports understand.
    static constexpr std::string_view ParameterCurrency = "currency";
    static constexpr std::string_view ParameterItemId = "item_id";
    static constexpr std::string_view ParameterPrice = "price";
    static constexpr std::string_view ParameterQuantity = "quantity";
    static constexpr std::string_view ParameterScreenName = "screen_name";
    static constexpr std::string_view ParameterValue = "value";

    virtual ~IFirebaseAnalytics() = default;

    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetConsent(const std::vector<ConsentSetting>& settings) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
};

/// The switches of the analytics that are built into the platform, which reads them when the first scene loads.
struct EngineAnalytics {
    bool Enabled = true;
    bool DeviceStatsEnabled = true;
    bool LimitUserTracking = false;
    bool InitializeOnStartup = true;
};

} // namespace Sdk
