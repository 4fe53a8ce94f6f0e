/*
 * Fetches the remote configuration, activates it and raises ConfigValuesChanged with a reader over
 * it. A failed fetch ends in a log entry and no event, so listeners keep what they had.
 */
#include "services/firebase/RemoteConfig.h"

#include "base/Strings.h"

namespace Integration::Firebase {
namespace {

// Turns the outcome of a task into a bool, so that callers can branch on a failure without a try
// block of their own.
Task<bool> Succeeds(Task<> task) {
    try {
        co_await task;
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

} // namespace

bool FirebaseRemoteConfigImpl::GetBool(const std::string& key) const {
    const std::string text = GetString(key);
    // Case does not matter: "TRUE" and "On" are both true, while "2" is in neither list and
    // throws.
    if (List<std::string>{"1", "true", "t", "yes", "y", "on"}.Contains(Strings::ToLower(text)))
        return true;
    if (List<std::string>{"0", "false", "f", "no", "n", "off", ""}.Contains(Strings::ToLower(text)))
        return false;
    throw FormatError(Format("ConfigValue '{0}' is not a boolean value", text));
}

Task<> FirebaseRemoteConfigService::FetchActivateRemoteConfig(std::chrono::seconds cacheExpiration) {
    const auto seconds = cacheExpiration.count();
    // Written as hours, minutes and seconds: 720 becomes 00:12:00.
    Log::Info("[Firebase] Fetching remote config. cacheExpiration = {}",
              Format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
    const auto config = Sdk::Get<Sdk::IFirebaseRemoteConfig>();
    const Task<> fetch = config->FetchAsync(cacheExpiration);
    if (co_await Succeeds(fetch))
        co_await ApplyRemoteConfigValues(config);
    else
        Log::Warning("[Firebase] Failed to fetch remote config");
}

Task<> FirebaseRemoteConfigService::ApplyRemoteConfigValues(Ref<Sdk::IFirebaseRemoteConfig> config) {
    // A fetch that ended without an exception can still report another status, and then nothing is
    // activated or announced.
    if (const auto status = config->Info().Status; status != Sdk::LastFetchStatus::Success) {
        Log::Error("[Firebase] Last fetch was unsuccessful\n{0}: {1}", "LastFetchStatus", status);
        co_return;
    }
    const Task<> activation = config->ActivateAsync();
    co_await Succeeds(activation); // If it fails, the values from before are announced.
    for (const std::string& key : config->Keys())
        Log::Info("[Firebase] RemoteConfig applied: {} = {}", key, config->GetValue(key));
    ConfigValuesChanged.Raise(MakeRef<FirebaseRemoteConfigImpl>(config));
}

} // namespace Integration::Firebase
