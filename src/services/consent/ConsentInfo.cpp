/*
 * Answers consent questions from the device's app preferences, the engine's preferences and the
 * consent platform. ConsentInfo joins them: Allows combines the status captured at construction
 * with the purpose answers read at the time of the call.
 */
#include "services/consent/ConsentInfo.h"

#include "engine/os/Preferences.h"
#include "services/sdk/Device.h"

namespace Integration::Consent {

using CmpUtils::CmpPurpose;
using Sdk::IConsentPlatform;

// Purpose1 sits at index 0. With "101" stored, Purpose3 is granted and Purpose2 is not; Purpose4
// lies past the end and counts as refused.
bool CmpUtils::HasPurpose(CmpPurpose cmpPurpose) {
    const std::string answers = GetPurposeConsents();
    const auto position = static_cast<std::size_t>(cmpPurpose);
    return position < answers.size() && answers[position] == '1';
}

std::string CmpUtils::GetPurposeConsents() {
    return Sdk::Get<Sdk::IDevice>()->GetAppPreference(IConsentPlatform::PurposeConsentsKey);
}

std::string CmpUtils::GetConsentTcString() {
    const std::string stored = CmpDataAccess::GetTCString();
    return stored.empty() ? Engine::Preferences::GetString(IConsentPlatform::TcStringKey) : stored;
}

std::string CmpDataAccess::GetTCString() {
    return Sdk::Get<Sdk::IDevice>()->GetAppPreference(IConsentPlatform::TcStringKey);
}

bool DataCollection::IsEnabled() {
    constexpr std::string_view Key = "DataCollectionEnabled";
    // A missing key means enabled, while a stored value other than 1 means disabled.
    return !Engine::Preferences::HasKey(Key) || Engine::Preferences::GetInt(Key) == 1;
}

// Purpose1 alone is not enough: one of Purpose2 to Purpose10 must be granted too.
bool ConsentInfo::HasConsentToRequestIosIdfa() const {
    if (!Allows(CmpPurpose::Purpose1))
        return false;
    for (int other = static_cast<int>(CmpPurpose::Purpose2); other <= static_cast<int>(CmpPurpose::Purpose10); ++other)
        if (Allows(static_cast<CmpPurpose>(other)))
            return true;
    return false;
}

bool ConsentInfo::CanRequestAds() const {
    return Sdk::Get<IConsentPlatform>()->CanRequestAds();
}

bool ConsentInfo::PrivacyOptionsAreNotRequired() const {
    return Sdk::Get<IConsentPlatform>()->Status() == Sdk::ConsentStatus::NotRequired;
}

bool ConsentInfo::Allows(CmpPurpose purpose) const {
    using enum Sdk::ConsentStatus;
    // The comparison depends on the order of the ConsentStatus enumerators. NotRequired allows
    // every purpose without reading the stored answers.
    return _consentStatus == NotRequired || (_consentStatus > Required && CmpUtils::HasPurpose(purpose));
}

} // namespace Integration::Consent
