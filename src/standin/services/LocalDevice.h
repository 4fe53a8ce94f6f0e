#pragma once

#include "services/sdk/Device.h"
#include "standin/services/LocalService.h"

namespace Standin {

/// A phone with a made-up advertising id. Its app store of preferences is a corner of the game's own.
class LocalDevice final : public Sdk::IDevice, public LocalService {
public:
    static std::string AppPreferenceKey(std::string_view key) { return "StandIn/App/" + std::string(key); }

    std::string GetAppPreference(std::string_view key) const override;
    void RequestAdvertisingId(Sdk::Listener<Sdk::AdvertisingId> listener) override { Answer(std::move(listener)); }
    Sdk::Activity CurrentActivity() const override { return {}; }

    bool IsMuted() const override { return _isMuted; }
    void SetMuted(bool muted) { MuteStateChanged.Raise(_isMuted = muted); }

private:
    Task<> Answer(Sdk::Listener<Sdk::AdvertisingId> listener);

    bool _isMuted = false;
};

} // namespace Standin
