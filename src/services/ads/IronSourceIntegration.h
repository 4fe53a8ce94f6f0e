#pragma once

#include "services/consent/ConsentService.h"

namespace Integration::Ads {

/// Starts the advertisement service after each consent result that allows it, logs its events and reports its
/// impressions to the analytics.
class IronSourceIntegration final : public Component {
public:
    /// Holds an application key for the next start of the service only.
    static constexpr std::string_view PlayerPrefsKey = "IronSourceAppKey";

    static void Describe(TypeBuilder<IronSourceIntegration>& type);

    Handle<Consent::ConsentService> ConsentService;

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void LogServiceEvents();
    void OnInitializationCompleted();
    void OnConsent(const Consent::ConsentInfo& info);
    void StartService();

    template <class... Args>
    void LogEach(Event<Args...>& event, Pattern pattern);
    void LogLine(std::string_view message) const;
};

} // namespace Integration::Ads
