#pragma once

#include "engine/Core.h"
#include "services/consent/ConsentInfo.h"

namespace Integration::Consent {

/// Runs the consent platform's requests and forms. Each of them, failed or not, ends with one call of every callback.
class ConsentService final : public Asset {
public:
    /// Registers the debugger's entries and makes the first request.
    void Initialize();

    void GoogleUmpUpdateConsent() { Update({}); }
    void RequestUpdateConsent() { GoogleUmpUpdateConsent(); }
    void ShowPrivacyOptionsForm();

    /// Calls back at once if consent is settled, and after every result from now on.
    void RequireConsent(const Callback<ConsentInfo>& consentCallback);

    void ResetConsent();
    void DebugGoogleUmpUpdateConsent() { Update({.Geography = Sdk::DebugGeography::EEA}); }
    static void DebugStatus();

private:
    void Update(const Sdk::ConsentRequest& request);
    Sdk::Listener<Sdk::ConsentError> OnGoogleUmpConsentInfoUpdated();
    void OnGoogleUmpConsentInfoUpdatedMainThread(const Sdk::ConsentError& consentError);
    void OnFormDismissedMainThread(const Sdk::ConsentError& formError);
    void OnConsentUpdateResult();

    Event<ConsentInfo> _consentUpdateResult;
};

} // namespace Integration::Consent
