#pragma once

#include "engine/Core.h"
#include "services/sdk/Firebase.h"

namespace Standin {

/// Has no dependencies to miss, and nowhere to report a crash.
class LocalFirebaseApp final : public Sdk::IFirebaseApp {
public:
    Task<Sdk::DependencyStatus> CheckAndFixDependenciesAsync() override;
    void ReportUncaughtExceptionsAsFatal(bool) override {}
};

/// Issues one token for the device. No message ever comes.
class LocalMessaging final : public Sdk::IMessaging {
public:
    Task<std::string> GetTokenAsync() override;
};

/// What the local remote configuration serves: the keys of every such asset in the data.
struct RemoteConfigValues final : Asset {
    static void Describe(TypeBuilder<RemoteConfigValues>& type) { type.Field("Values", &RemoteConfigValues::Values); }

    OrderedMap<std::string, std::string> Values;
};

class LocalRemoteConfig final : public Sdk::IFirebaseRemoteConfig, public Trackable {
public:
    Task<> FetchAsync(std::chrono::seconds cacheExpiration) override;
    Sdk::FetchInfo Info() const override { return _info; }

    Task<> ActivateAsync() override;
    List<std::string> Keys() const override;
    std::string GetValue(const std::string& key) const override;

private:
    Sdk::FetchInfo _info;
    OrderedMap<std::string, std::string> _fetched;
    OrderedMap<std::string, std::string> _active;
};

} // namespace Standin
