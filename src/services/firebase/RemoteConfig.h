/*
 * Gives listeners typed access to remote configuration through IRemoteConfig, and declares the
 * service that fetches it. Listeners subscribe to ConfigValuesChanged and read their keys from the
 * object it carries.
 */
#pragma once

#include "engine/Core.h"
#include "services/sdk/Firebase.h"

namespace Integration::Firebase {

struct IRemoteConfig {
    virtual ~IRemoteConfig() = default;

    virtual std::string GetString(const std::string& key) const = 0;
    /// Throws a `FormatError` for a text that is neither true nor false.
    virtual bool GetBool(const std::string& key) const = 0;
};

// Holds no values itself: each read goes to the shared config object, so it is not a snapshot of
// the moment of the event.
class FirebaseRemoteConfigImpl final : public IRemoteConfig {
public:
    explicit FirebaseRemoteConfigImpl(Ref<Sdk::IFirebaseRemoteConfig> config) : _config(std::move(config)) {}

    std::string GetString(const std::string& key) const override { return _config->GetValue(key); }
    bool GetBool(const std::string& key) const override;

private:
    Ref<Sdk::IFirebaseRemoteConfig> _config;
};

/// Fetches the remote configuration and announces its values.
class FirebaseRemoteConfigService final : public Asset {
public:
    // Twelve minutes, used when the caller names no cache age.
    static constexpr int DefaultRemoteConfigCacheSeconds = 720;

    Task<> FetchActivateRemoteConfig(
        std::chrono::seconds cacheExpiration = std::chrono::seconds(DefaultRemoteConfigCacheSeconds));
    // Accepts a cache of at most 60 seconds instead of 720, and does not wait for the fetch.
    void ForceFetchActivateRemoteConfig() { FetchActivateRemoteConfig(std::chrono::minutes(1)); }

    Event<Ref<IRemoteConfig>> ConfigValuesChanged;

private:
    Task<> ApplyRemoteConfigValues(Ref<Sdk::IFirebaseRemoteConfig> config);
};

} // namespace Integration::Firebase
