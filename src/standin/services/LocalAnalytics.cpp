/*
 * Writes analytics and attribution calls as notes instead of sending them. Events and properties
 * need _isCollecting; attribution events and user ids need _isOptedIn, which OptInOutUsingCmp
 * takes from the consent to purpose 1.
 */
#include "standin/services/LocalAnalytics.h"

#include "services/consent/ConsentInfo.h"

namespace Standin {

// Numbers stand bare and texts in quotes: an event start with speed 2.5 and mode easy becomes
// "analytics: start speed=2.5 mode='easy'".
void LocalAnalytics::LogEvent(const std::string& name, const std::vector<Sdk::AnalyticsParameter>& parameters) {
    if (!_isCollecting)
        return;
    std::string text = "analytics: " + name;
    for (const auto& [key, value] : parameters) {
        const double* number = std::get_if<double>(&value);
        text += number ? Format(" {}={}", key, *number) : Format(" {}='{}'", key, std::get<std::string>(value));
    }
    Note(text);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (_isCollecting)
        Note(Format("analytics: property {}={}", name, value));
}

// Noted even while nothing is being collected.
void LocalAnalytics::SetConsent(const std::vector<Sdk::ConsentSetting>& settings) {
    std::string text = "analytics: consent";
    for (const auto& [type, isGranted] : settings)
        text += Format(" {}={}", type, isGranted);
    Note(text);
}

bool LocalAttribution::OptInOutUsingCmp() {
    using namespace Integration::Consent::CmpUtils;
    _isOptedIn = HasPurpose(CmpPurpose::Purpose1);
    // Tells whether there are purpose consents at all, not whether the user opted in, so it can be
    // true while _isOptedIn is false.
    return !GetPurposeConsents().empty();
}

void LocalAttribution::SendEvent(const std::string& name) {
    if (_isOptedIn)
        Note("attribution: " + name);
}

void LocalAttribution::SetCustomerUserId(const std::string& id) {
    if (_isOptedIn)
        Note("attribution: user " + id);
}

Task<> LocalAttribution::Answer(Sdk::Listener<Sdk::AttributionInfo> listener) {
    co_await Latency();
    Sdk::AttributionInfo info;
    // A rigged failure still answers the listener, with empty information.
    if (!Rigging.Fails) {
        info["ad_network"] = "organic";
        info["campaign_id"] = "0";
        info["campaign_name"] = "none";
    }
    Tell(listener, info);
}

} // namespace Standin
