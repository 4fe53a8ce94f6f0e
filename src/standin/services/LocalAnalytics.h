#pragma once

#include "services/sdk/Analytics.h"
#include "services/sdk/Attribution.h"
#include "standin/services/LocalService.h"

namespace Standin {

/// Notes the events that it would send, which is none until collection is enabled.
class LocalAnalytics final : public Sdk::IFirebaseAnalytics, public LocalService {
public:
    void LogEvent(const std::string& name, const std::vector<Sdk::AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetConsent(const std::vector<Sdk::ConsentSetting>& settings) override;
    void SetCollectionEnabled(bool enabled) override { _isCollecting = enabled; }

private:
    bool _isCollecting = false;
};

/// Every key opens the same account, in which every install came by itself.
class LocalAttribution final : public Sdk::IAttributionProvider, public Sdk::IAttribution, public LocalService {
public:
    Sdk::IAttribution& GetInstance(const std::string&) override { return *this; }

    void SetAppStoreType(Sdk::AppStoreType) override {}
    bool OptInOutUsingCmp() override;
    void OptOutParams(const std::vector<std::string>&) override {}
    void SubscribeAdImpressions() override {}
    void Connect() override { Note("attribution: connect"); }
    void GetAttributionInfo(Sdk::Listener<Sdk::AttributionInfo> listener) override { Answer(std::move(listener)); }
    void SendEvent(const std::string& name) override;
    void SetCustomerUserId(const std::string& id) override;

private:
    Task<> Answer(Sdk::Listener<Sdk::AttributionInfo> listener);

    bool _isOptedIn = false;
};

} // namespace Standin
