/*
 * Passes calls to the Play Games library together with the current activity, and wraps the
 * callbacks so that answers return on the game thread.
 */
#include "services/playgames/PlayGamesServicesAndroid.h"

#include "services/GameThread.h"
#include "services/sdk/PlayGames.h"

namespace Integration::PlayGames::PlayGamesServicesAndroid {

void Initialize() {
    Sdk::Get<Sdk::IPlayGames>()->Initialize(GetActivity());
}

void GetServerAuthCode(const std::string& webClientId, bool forceRefreshToken,
                       const Callback<std::string>& serverAuthCodeCallback, const Callback<std::string>& onFailure) {
    // Both callbacks are wrapped, since the handlers on either path touch board outputs.
    Sdk::Get<Sdk::IPlayGames>()->RequestServerSideAccess(GetActivity(), webClientId, forceRefreshToken,
                                                         AsGameThreadCallback(serverAuthCodeCallback),
                                                         AsGameThreadCallback(onFailure));
}

void GetCurrentPlayer(const Callback<std::string>& playerDisplayName, const Callback<std::string>& onFailure) {
    Sdk::Get<Sdk::IPlayGames>()->GetCurrentPlayer(GetActivity(), AsGameThreadCallback(playerDisplayName),
                                                  AsGameThreadCallback(onFailure));
}

// Asked anew for each call and not stored, so a call gets the activity that is current at that
// moment.
Sdk::Activity GetActivity() {
    return Sdk::Get<Sdk::IDevice>()->CurrentActivity();
}

} // namespace Integration::PlayGames::PlayGamesServicesAndroid
