#pragma once

#include "services/sdk/Device.h"

namespace Sdk {

/// The Play Games library, whose classes are "com.google.android.gms.games.PlayGamesSdk" and
/// "com.google.android.gms.games.PlayGames". Each call throws when the library cannot be reached; a failure listener
/// gets the "toString" of the library's own failure.
struct IPlayGames {
    virtual ~IPlayGames() = default;

    /// "initialize".
    virtual void Initialize(Activity activity) = 0;

    /// "requestServerSideAccess" of "getGamesSignInClient". Never log the code.
    virtual void RequestServerSideAccess(Activity activity, const std::string& webClientId, bool forceRefreshToken,
                                         Listener<std::string> serverAuthCode, Listener<std::string> failure) = 0;

    /// "getCurrentPlayer" of "getPlayersClient", and that player's "getDisplayName".
    virtual void GetCurrentPlayer(Activity activity, Listener<std::string> displayName,
                                  Listener<std::string> failure) = 0;
};

} // namespace Sdk
