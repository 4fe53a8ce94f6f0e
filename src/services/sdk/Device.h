#pragma once

#include "base/Event.h"
#include "services/sdk/Sdk.h"

#include <optional>
#include <string>

namespace Sdk {

struct AdvertisingId {
    std::optional<std::string> Identifier;
    bool IsTrackingEnabled = false;
    std::string Error;
};

/// The system's handle of the game's window, which its libraries show their own screens over.
struct Activity {
    void* Native = nullptr;
};

/// What only a phone has.
struct IDevice {
    virtual ~IDevice() = default;

    /// Reads the store that the system keeps for the app, which is not the game's own preferences. Empty when absent.
    virtual std::string GetAppPreference(std::string_view key) const = 0;
    virtual void RequestAdvertisingId(Listener<AdvertisingId> listener) = 0;
    virtual Activity CurrentActivity() const = 0;

    /// The mute switch.
    virtual bool IsMuted() const = 0;
    Event<bool> MuteStateChanged;
};

} // namespace Sdk
