#pragma once

#include "services/consent/ConsentService.h"
#include "services/sdk/Attribution.h"

namespace Integration::Attribution {

namespace TenjinCommon {

Sdk::IAttribution& GetAndroidInstance();
Sdk::IAttribution& GetIosInstance();
Sdk::IAttribution& GetCurrentPlatformTenjin();

} // namespace TenjinCommon

/// Connects to the attribution service after each consent result and each resume, and forwards the analytics bus to it.
/// It connects whatever the player answered: the service reads and applies the stored consent itself.
class TenjinIntegration final : public Component {
public:
    static void Describe(TypeBuilder<TenjinIntegration>& type);

    /// `askAtt` has no effect on this platform.
    static void TenjinConnect(bool askAtt);

    Handle<Consent::ConsentService> ConsentService;

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnConsent(const Consent::ConsentInfo& info);

    bool _isInitializedAfterConsent = false;
};

} // namespace Integration::Attribution
