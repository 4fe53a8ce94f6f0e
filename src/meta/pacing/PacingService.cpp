/*
 * Gathers the numbers that pacing conditions read. Startup counts the session and subscribes to
 * server messages; from then on these update the games, the streak and the latest profile. A
 * game's created message has to come before its ended message, because it tells which of the two
 * players is ours.
 */
#include "meta/pacing/PacingService.h"

#include "engine/os/Preferences.h"
#include "framework/utils/DateTimeUtils.h"
#include "protocol/messages/Match.h"
#include "protocol/messages/Profile.h"
#include "toolkit/ServerNodes.h"
#include "toolkit/utils/PlayerPrefsUtils.h"

namespace Pacing {

PacingService& PacingService::Instance() {
    return PerRun<PacingService>();
}

std::int64_t PacingService::Now() {
    return Math::Saturate<std::int64_t>(HVUtils::DateTimeUtils::ClientUtcNowTimestamp());
}

void PacingService::OnRuntimeInitialized() {
    if (!Scene::FindComponent<Network::Connection>())
        return;
    Nodes::Server::Listen(this, &PacingService::OnS2CProfile);
    Nodes::Server::Listen(this, &PacingService::OnS2CGameCreated);
    Nodes::Server::Listen(this, &PacingService::OnS2CGameEnded);

    // The sum is made in a wider type, so a stored count at the largest int does not overflow.
    CurrentSessionNumber = Math::Saturate<int>(Engine::Preferences::GetInt(SessionNumberPlayerPrefsKey) + 1LL);
    Engine::Preferences::SetInt(SessionNumberPlayerPrefsKey, CurrentSessionNumber);
    // The old start time must be read before the next line replaces it with this run's.
    LastSessionTime = PlayerPrefsUtils::GetLong(SessionStartedPlayerPrefsKey);
    PlayerPrefsUtils::SetLong(SessionStartedPlayerPrefsKey, Now());
}

float PacingService::SecondsSinceStart() const {
    // Unscaled, so slowing or pausing game time does not affect it.
    return Time::UnscaledNow();
}

// Negative if the device's clock was set back since then. With no earlier run, LastSessionTime is
// 0 and the result is the whole Unix time.
std::int64_t PacingService::SecondsSinceLastSessionStart() const {
    return Math::Saturate<std::int64_t>(static_cast<double>(Now()) - static_cast<double>(LastSessionTime));
}

int PacingService::GamesStreakTotal() const {
    return _profile ? _profile->stats->games_streak : 0;
}

int PacingService::GamesPlayedTotal() const {
    return _profile ? _profile->stats->games_played : 0;
}

int PacingService::CollectionSize() const {
    return _profile ? _profile->collection_size : 0;
}

void PacingService::OnS2CProfile(const Ref<Protocol::S2CProfile>& message) {
    OnPlayerProfileUpdated(message->profile);
}

// Kept because the ended message is read by player number: 1 or 2 picks the side, and 0 means no
// game was announced.
void PacingService::OnS2CGameCreated(const Ref<Protocol::S2CGameCreated>& message) {
    _gamePlayerIndex = message->player_index;
}

void PacingService::OnS2CGameEnded(const Ref<Protocol::S2CGameEnded>& message) {
    using enum Protocol::Outcome;
    ++GamesThisSession;
    // Without a known side the game still counts as played, but the streak and profile stay as
    // they were.
    if (_gamePlayerIndex != 1 && _gamePlayerIndex != 2)
        return;

    const bool isFirst = _gamePlayerIndex == 1;
    // Clamping at 0 first makes a change of fortune start a new streak. After 3 wins a loss gives
    // min(3, 0) - 1 = -1, another gives -2, and a win then gives max(-2, 0) + 1 = 1. Other
    // outcomes leave it alone.
    if (message->match_outcome == (isFirst ? PLAYER1_WON : PLAYER2_WON))
        StreakThisSession = std::max(StreakThisSession, 0) + 1;
    else if (message->match_outcome == (isFirst ? PLAYER2_WON : PLAYER1_WON))
        StreakThisSession = std::min(StreakThisSession, 0) - 1;
    // Takes our side's profile from the message, so the totals are refreshed along with the
    // streak.
    OnPlayerProfileUpdated(isFirst ? message->player1_profile : message->player2_profile);
}

} // namespace Pacing
