#pragma once

#include "base/Trackable.h"
#include "protocol/Forward.h"

#include <cstdint>

namespace Pacing {

/// The counters of this run and of the player that pacing conditions are written over.
class PacingService final : public Trackable {
public:
    // The three s are in players' stored preferences.
    static constexpr std::string_view SessionNumberPlayerPrefsKey = "Pacing_SesssionNumber";
    static constexpr std::string_view SessionStartedPlayerPrefsKey = "Pacing_SesssionStarted";

    static PacingService& Instance();

    /// Whole Unix seconds on the device's clock.
    static std::int64_t Now();

    /// Counts the run, once the scene has loaded. Without a connection it does nothing.
    void OnRuntimeInitialized();
    void OnPlayerProfileUpdated(const Ref<Protocol::PublicProfile>& profile) { _profile = profile; }

    float SecondsSinceStart() const;
    std::int64_t SecondsSinceLastSessionStart() const;

    // 0 without a profile.
    int GamesStreakTotal() const;
    int GamesPlayedTotal() const;
    int CollectionSize() const;

    /// 1 in the first run on the device.
    int CurrentSessionNumber = 0;
    /// When the previous run started; 0 when there was none.
    std::int64_t LastSessionTime = 0;
    int GamesThisSession = 0;
    /// Wins in a row, or minus the losses in a row. Only a match that was played out counts.
    int StreakThisSession = 0;

private:
    void OnS2CProfile(const Ref<Protocol::S2CProfile>& message);
    void OnS2CGameCreated(const Ref<Protocol::S2CGameCreated>& message);
    void OnS2CGameEnded(const Ref<Protocol::S2CGameEnded>& message);

    int _gamePlayerIndex = 0;
    Ref<Protocol::PublicProfile> _profile;
};

} // namespace Pacing
