/*
 * Plays the consent platform with one stored string of purposes, from which the status, the
 * privacy options and the permission for ads are derived. The three requests all run through
 * Answer, which waits, may show the dialog, stores the result and then tells the listener. Update
 * has to succeed before a form can be required.
 */
#include "standin/services/LocalConsent.h"

#include "engine/os/Preferences.h"
#include "standin/services/LocalDevice.h"
#include "standin/services/LocalDialogNode.h"

namespace Standin {
namespace {

namespace Preferences = Engine::Preferences;

std::string StoredPurposes() {
    return Preferences::GetString(LocalDevice::AppPreferenceKey(LocalConsent::PurposeConsentsKey));
}

} // namespace

void LocalConsent::Store(std::string_view purposeConsents) {
    Preferences::SetString(LocalDevice::AppPreferenceKey(PurposeConsentsKey), purposeConsents);
    Preferences::SetString(LocalDevice::AppPreferenceKey(TcStringKey), Format("LOCAL.{}", purposeConsents));
}

void LocalConsent::Update(const Sdk::ConsentRequest&, Sdk::Listener<Sdk::ConsentError> updated) {
    Answer(std::move(updated), false);
}

void LocalConsent::LoadAndShowFormIfRequired(Sdk::Listener<Sdk::ConsentError> dismissed) {
    // The status is taken at the call, not after the wait. Before a successful answer it is
    // Unknown unless a choice is stored, and then no form opens.
    Answer(std::move(dismissed), Status() == Sdk::ConsentStatus::Required);
}

void LocalConsent::ShowPrivacyOptionsForm(Sdk::Listener<Sdk::ConsentError> dismissed) {
    Answer(std::move(dismissed), true);
}

void LocalConsent::Reset() {
    _isUpdated = false;
    for (const std::string_view key : {PurposeConsentsKey, TcStringKey})
        Preferences::DeleteKey(LocalDevice::AppPreferenceKey(key));
}

Sdk::ConsentStatus LocalConsent::Status() const {
    using enum Sdk::ConsentStatus;
    // A stored choice counts even before Update, so one from an earlier run is Obtained at once. A
    // refusal is stored as zeros and counts as well.
    if (!StoredPurposes().empty())
        return Obtained;
    return _isUpdated ? Required : Unknown;
}

Sdk::PrivacyOptionsRequirementStatus LocalConsent::PrivacyOptionsStatus() const {
    using enum Sdk::PrivacyOptionsRequirementStatus;
    return Status() == Sdk::ConsentStatus::Unknown ? Unknown : Required;
}

bool LocalConsent::CanRequestAds() const {
    // With nothing stored the string is empty, which also gives false.
    return StoredPurposes().starts_with('1');
}

Task<> LocalConsent::Answer(Sdk::Listener<Sdk::ConsentError> listener, bool showsForm) {
    co_await Latency();
    // A failure leaves the status as it was and opens no form.
    if (Rigging.Fails)
        co_return Tell(listener, "The consent platform cannot be reached");
    _isUpdated = true;
    if (showsForm) {
        const std::string stored = StoredPurposes();
        // No stored choice means that the dialog marks neither answer; anything other than
        // AllPurposes is marked as declined.
        const std::optional<bool> standing = stored.empty() ? std::nullopt : std::optional(stored == AllPurposes);
        const bool isAccepted = co_await LocalDialogNode::Ask(LocalDialog::Consent, standing);
        Store(isAccepted ? AllPurposes : NoPurposes);
    }
    Tell(listener, std::nullopt);
}

} // namespace Standin
