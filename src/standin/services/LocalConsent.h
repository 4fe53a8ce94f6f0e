#pragma once

#include "services/sdk/Consent.h"
#include "standin/services/LocalService.h"

namespace Standin {

/// Asks every player, wherever they are, and takes one answer for all purposes. Without the first purpose, storage on
/// the device, no advertisement may be requested.
class LocalConsent final : public Sdk::IConsentPlatform, public LocalService {
public:
    static constexpr std::string_view AllPurposes = "11111111111";
    static constexpr std::string_view NoPurposes = "00000000000";

    /// What answering the form does.
    static void Store(std::string_view purposeConsents);

    void Update(const Sdk::ConsentRequest& request, Sdk::Listener<Sdk::ConsentError> updated) override;
    void LoadAndShowFormIfRequired(Sdk::Listener<Sdk::ConsentError> dismissed) override;
    void ShowPrivacyOptionsForm(Sdk::Listener<Sdk::ConsentError> dismissed) override;
    void Reset() override;

    Sdk::ConsentStatus Status() const override;
    Sdk::PrivacyOptionsRequirementStatus PrivacyOptionsStatus() const override;
    bool CanRequestAds() const override;

private:
    Task<> Answer(Sdk::Listener<Sdk::ConsentError> listener, bool showsForm);

    bool _isUpdated = false;
};

} // namespace Standin
