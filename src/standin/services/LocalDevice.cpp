/*
 * Answers the request for an advertising id after the shared delay, and reads app preferences
 * under the same prefixed keys that LocalConsent writes.
 */
#include "standin/services/LocalDevice.h"

#include "engine/os/Preferences.h"

namespace Standin {

std::string LocalDevice::GetAppPreference(std::string_view key) const {
    return Engine::Preferences::GetString(AppPreferenceKey(key));
}

Task<> LocalDevice::Answer(Sdk::Listener<Sdk::AdvertisingId> listener) {
    co_await Latency();
    if (Rigging.Fails)
        Tell(listener, {.Error = "The device has no advertising id"});
    else
        Tell(listener, {.Identifier = "local-device", .IsTrackingEnabled = true});
}

} // namespace Standin
