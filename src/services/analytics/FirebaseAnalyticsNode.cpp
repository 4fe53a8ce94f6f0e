/*
 * Forwards the game's analytics events and user properties to Firebase and passes consent on to
 * it. Initialize connects the two free handlers to the AnalyticsManager; each event then has its
 * parameter names mapped and its values turned into numbers or text before it is logged. Consent
 * arrives separately and sets what Firebase may store and collect.
 */
#include "services/analytics/FirebaseAnalyticsNode.h"

#include "services/ParseNumber.h"
#include "services/sdk/Analytics.h"
#include "toolkit/analytics/AnalyticsManager.h"

namespace Integration::Firebase {
namespace {

namespace Common = Analytics::CommonEventParameters;
using Sdk::IFirebaseAnalytics;

// Pairs the game's common names with Firebase's own; ParameterName passes a key outside this table
// through unchanged.
constexpr std::pair<std::string_view, std::string_view> CommonEventNameReplacements[] = {
    {Common::Currency, IFirebaseAnalytics::ParameterCurrency},
    {Common::ItemId, IFirebaseAnalytics::ParameterItemId},
    {Common::Price, IFirebaseAnalytics::ParameterPrice},
    {Common::Quantity, IFirebaseAnalytics::ParameterQuantity},
    {Common::ScreenName, IFirebaseAnalytics::ParameterScreenName},
    {Common::Value, IFirebaseAnalytics::ParameterValue},
};

std::string ParameterName(const std::string& key) {
    for (const auto& [common, standard] : CommonEventNameReplacements)
        if (key == common)
            return std::string(standard);
    return key;
}

/// Every kind of number goes as a double, and so does a text that spells one.
std::optional<double> TryGetDouble(const Value& value) {
    if (const auto number = value.TryGet<float>())
        return *number;
    if (const auto number = value.TryGet<int>())
        return *number;
    if (const auto number = value.TryGet<std::int64_t>())
        return static_cast<double>(*number);
    if (const auto flag = value.TryGet<bool>())
        return *flag ? 1 : 0;
    // Text ends the search here either way: 12 with blanks around it gives 12, while abc gives no
    // number and OnEventTriggered then sends it as text.
    if (const auto text = value.TryGet<std::string>())
        return ParseNumber<double>(*text);
    return value.EnumNumber();
}

void OnEventTriggered(const std::string& name, const Analytics::EventParameters& parameters) {
    std::vector<Sdk::AnalyticsParameter> converted;
    for (const auto& [key, value] : parameters) {
        // A parameter with neither a number nor a value is left out, and the event still goes with
        // the rest.
        if (const auto number = TryGetDouble(value))
            converted.push_back({ParameterName(key), *number});
        else if (value.HasValue())
            converted.push_back({ParameterName(key), value.ToString()});
    }
    Sdk::Get<IFirebaseAnalytics>()->LogEvent(name, converted);
}

void OnUserPropertySet(const std::string& name, const std::string& value) {
    Sdk::Get<IFirebaseAnalytics>()->SetUserProperty(name, value);
}

} // namespace

void FirebaseAnalyticsNode::Initialize() {
    Analytics::AnalyticsManager::EventTriggered().Resubscribe(&OnEventTriggered);
    Analytics::AnalyticsManager::UserPropertySet().Resubscribe(&OnUserPropertySet);
}

void FirebaseAnalyticsNode::OnConsentGivenOrUpdated(const Consent::ConsentInfo& info) {
    using enum Sdk::ConsentType;
    const Ref<IFirebaseAnalytics> analytics = Sdk::Get<IFirebaseAnalytics>();
    // Purpose 4 decides analytics storage alone; purpose 5 decides the three advertising settings
    // together. With 4 granted and 5 refused, only AnalyticsStorage is on.
    analytics->SetConsent({{AdStorage, info.HasPurpose5()},
                           {AnalyticsStorage, info.HasPurpose4()},
                           {AdPersonalization, info.HasPurpose5()},
                           {AdUserData, info.HasPurpose5()}});
    // Purpose 10 alone switches collection, after the consent types have been set.
    analytics->SetCollectionEnabled(info.CanDevelopAndImproveServicesPurpose10());
}

} // namespace Integration::Firebase
