/*
 * Drives consent as a chain of asynchronous steps: an update request, then the form if the
 * platform requires one, then a raise of the result event. A failed update skips the form but
 * still raises, so that subscribers are not left waiting. The status lives in the platform, and
 * the service itself holds only its subscribers.
 */
#include "services/consent/ConsentService.h"

#include "framework/debugger/Debugger.h"
#include "services/GameThread.h"

namespace Integration::Consent {
namespace {

namespace Debugger = HVUtils::Debugger;

Sdk::IConsentPlatform& Platform() {
    return *Sdk::Get<Sdk::IConsentPlatform>();
}

void ReportError(const std::string& message) {
    Debugger::Display("Consent/Error", message);
    Log::Error("{}", message);
}

/// What the player decided, as the platform now has it.
std::string Decision() {
    switch (Platform().Status()) {
    case Sdk::ConsentStatus::NotRequired:
        return "Consent is not required here";
    case Sdk::ConsentStatus::Obtained: {
        // The digits decide the wording: "000" or an empty string reads as refused, "111" as
        // granted, and "101" as granted for some purposes.
        const std::string purposes = CmpUtils::GetPurposeConsents();
        const std::string ads = Platform().CanRequestAds() ? "advertisements allowed" : "no advertisements";
        if (purposes.find('1') == std::string::npos)
            return "Consent refused, " + ads;
        if (purposes.find('0') == std::string::npos)
            return "Consent granted, " + ads;
        return Format("Consent granted for some purposes ({}), {}", purposes, ads);
    }
    default:
        return "Consent not given yet";
    }
}

} // namespace

void ConsentService::Initialize() {
    DebugStatus();
    Debugger::Display("Consent/Reset", {this, &ConsentService::ResetConsent});
    Debugger::Display("Consent/Update Debug EEA", {this, &ConsentService::DebugGoogleUmpUpdateConsent});
    GoogleUmpUpdateConsent();
}

void ConsentService::ShowPrivacyOptionsForm() {
    // Closing this form leads to the same handler as an update, so the check for a required form
    // follows before the result is raised.
    Platform().ShowPrivacyOptionsForm(OnGoogleUmpConsentInfoUpdated());
}

void ConsentService::RequireConsent(const Callback<ConsentInfo>& consentCallback) {
    // Subscribing does not depend on the status, so a callback served at once below is called
    // again after later results. It must take each call as the newest state.
    _consentUpdateResult.Subscribe(consentCallback);
    const Sdk::ConsentStatus status = Platform().Status();
    if (status == Sdk::ConsentStatus::NotRequired || status == Sdk::ConsentStatus::Obtained)
        consentCallback(ConsentInfo(status));
}

// The result event is not raised here, so subscribers keep their last result until another request
// ends.
void ConsentService::ResetConsent() {
    Platform().Reset();
    DebugStatus();
}

void ConsentService::DebugStatus() {
    Debugger::Display("Consent/Status", ToText(Platform().Status()));
    Debugger::Display("Consent/PrivacyOptionsRequirementStatus", ToText(Platform().PrivacyOptionsStatus()));
    Debugger::Display("Consent/CanRequestAds", ToText(Platform().CanRequestAds()));
    Debugger::Display("Consent/TC String", CmpUtils::GetConsentTcString());
    Debugger::Display("Consent/PurposeConsents", CmpUtils::GetPurposeConsents());
}

void ConsentService::Update(const Sdk::ConsentRequest& request) {
    Platform().Update(request, OnGoogleUmpConsentInfoUpdated());
}

Sdk::Listener<Sdk::ConsentError> ConsentService::OnGoogleUmpConsentInfoUpdated() {
    return OnMainThreadAfterFrame<Sdk::ConsentError>({this, &ConsentService::OnGoogleUmpConsentInfoUpdatedMainThread});
}

void ConsentService::OnGoogleUmpConsentInfoUpdatedMainThread(const Sdk::ConsentError& consentError) {
    DebugStatus();
    if (consentError) {
        ReportError(*consentError);
        OnConsentUpdateResult();
        return;
    }
    // If no form is required the platform goes straight to the callback, so this path ends in a
    // result as well.
    Platform().LoadAndShowFormIfRequired(
        OnMainThreadAfterFrame<Sdk::ConsentError>({this, &ConsentService::OnFormDismissedMainThread}));
}

void ConsentService::OnFormDismissedMainThread(const Sdk::ConsentError& formError) {
    DebugStatus();
    if (formError)
        ReportError(*formError);
    else
        Log::Info("{}", Decision());
    OnConsentUpdateResult();
}

void ConsentService::OnConsentUpdateResult() {
    // The status is read afresh. After an error subscribers get whatever the platform still holds,
    // which may be an unsettled status.
    _consentUpdateResult.Raise(ConsentInfo(Platform().Status()));
}

} // namespace Integration::Consent
