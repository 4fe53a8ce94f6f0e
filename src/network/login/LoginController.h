#pragma once

#include "network/login/AuthService.h"
#include "protocol/Forward.h"
#include "protocol/Ids.h"

namespace Network {
class Connection;
}

namespace Login {

/// What the hello says about this player and device.
struct LoginRequest {
    std::optional<std::string> Name;
    Protocol::DeviceId DeviceUid;
    /// May be empty.
    Ref<Protocol::FcmToken> FcmToken;
    int LocalUtcOffsetSeconds = 0;
    std::string Locale;
    std::string Version;
};

/// Chains the auth request and the handshake. Nothing here retries.
namespace LoginController {

Task<Ref<Protocol::S2CHello>> LoginTask(AuthServer authServer, std::string firebaseAuthToken,
                                        Handle<Network::Connection> connection, LoginRequest loginRequest,
                                        CancellationToken cancellationToken);

Task<Ref<Protocol::S2CHello>> LoginWithSessionToken(AuthServer authServer, std::string firebaseAuthToken,
                                                    Handle<Network::Connection> connection, LoginRequest loginRequest,
                                                    CancellationToken cancellationToken);

Protocol::DeviceId GetOrGenerateDeviceUid();

} // namespace LoginController
} // namespace Login
