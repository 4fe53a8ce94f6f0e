#pragma once

#include "base/Enum.h"
#include "services/sdk/Sdk.h"

namespace Sdk {

NAMED_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);
NAMED_ENUM(PrivacyOptionsRequirementStatus, Unknown, NotRequired, Required);
NAMED_ENUM(DebugGeography, Disabled, EEA);

struct ConsentRequest {
    bool TagForUnderAgeOfConsent = false;
    DebugGeography Geography = DebugGeography::Disabled;
};

/// The message of a failure, or nothing.
using ConsentError = std::optional<std::string>;

/// Asks the player for consent with forms of its own, and keeps the answer across runs. It writes the IAB TCF values to
/// the app's preference store (`IDevice::GetAppPreference`).
struct IConsentPlatform {
    static constexpr std::string_view PurposeConsentsKey = "IABTCF_PurposeConsents";
    static constexpr std::string_view TcStringKey = "IABTCF_TCString";

    virtual ~IConsentPlatform() = default;

    virtual void Update(const ConsentRequest& request, Listener<ConsentError> updated) = 0;
    virtual void LoadAndShowFormIfRequired(Listener<ConsentError> dismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Listener<ConsentError> dismissed) = 0;
    virtual void Reset() = 0;

    virtual ConsentStatus Status() const = 0;
    virtual PrivacyOptionsRequirementStatus PrivacyOptionsStatus() const = 0;
    virtual bool CanRequestAds() const = 0;
};

} // namespace Sdk
