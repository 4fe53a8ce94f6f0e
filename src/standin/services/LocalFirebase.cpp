/*
 * Serves the app check, the push token and the remote configuration from the device itself.
 * Configuration values take two steps: FetchAsync gathers them from the assets into one map, and
 * ActivateAsync copies that map to the one that Keys and GetValue read.
 */
#include "standin/services/LocalFirebase.h"

#include "engine/assets/Assets.h"
#include "engine/os/Identifiers.h"
#include "engine/os/Preferences.h"
#include "framework/utils/DateTimeUtils.h"

namespace Standin {

Task<Sdk::DependencyStatus> LocalFirebaseApp::CheckAndFixDependenciesAsync() {
    co_await NextFrame();
    co_return Sdk::DependencyStatus::Available;
}

Task<std::string> LocalMessaging::GetTokenAsync() {
    constexpr std::string_view Key = "StandIn/PushToken";
    // A new id is made at each call but is used only while none is stored.
    const std::string token = Engine::Preferences::GetString(Key, Engine::NewGuid());
    Engine::Preferences::SetString(Key, token);
    co_return token;
}

Task<> LocalRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration) {
    using namespace HVUtils::DateTimeUtils;
    co_await NextFrame();
    const UtcDateTime now = UnixTimestampToUtcDateTime(ClientUtcNowTimestamp());
    // After a fetch with an expiration of 3600 seconds, a call 1800 seconds later returns here and
    // one at 3600 reads the assets again.
    if (_info.Status == Sdk::LastFetchStatus::Success && now - _info.FetchTime < cacheExpiration)
        co_return;
    _info = {Sdk::LastFetchStatus::Success, now};
    _fetched.clear();
    for (const Handle<RemoteConfigValues>& source : Assets::All<RemoteConfigValues>())
        for (const auto& [key, value] : source->Values)
            _fetched[key] = value;
}

Task<> LocalRemoteConfig::ActivateAsync() {
    _active = _fetched;
    co_return;
}

List<std::string> LocalRemoteConfig::Keys() const {
    List<std::string> keys;
    for (const auto& [key, value] : _active)
        keys.push_back(key);
    return keys;
}

std::string LocalRemoteConfig::GetValue(const std::string& key) const {
    const std::string* value = _active.Find(key);
    // A missing key and an empty value look the same to the caller.
    return value ? *value : "";
}

} // namespace Standin
