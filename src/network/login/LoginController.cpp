/*
 * Takes a player from an identity token to the game server's hello. The auth service is asked
 * first, because its reply supplies both the session token that goes into the hello and the server
 * to connect to. Failures from either step pass through to the caller. The device id is kept in
 * the preferences and made on first need.
 */
#include "network/login/LoginController.h"

#include "engine/os/Identifiers.h"
#include "engine/os/Preferences.h"
#include "network/Connection.h"
#include "network/login/GameServerConnection.h"
#include "network/login/LoginException.h"
#include "protocol/messages/Login.h"

namespace Login::LoginController {

Task<Ref<Protocol::S2CHello>> LoginTask(AuthServer authServer, std::string firebaseAuthToken,
                                        Handle<Network::Connection> connection, LoginRequest loginRequest,
                                        CancellationToken cancellationToken) {
    // Not a coroutine itself: it hands on the task of the call below.
    return LoginWithSessionToken(std::move(authServer), std::move(firebaseAuthToken), connection,
                                 std::move(loginRequest), std::move(cancellationToken));
}

Task<Ref<Protocol::S2CHello>> LoginWithSessionToken(AuthServer authServer, std::string firebaseAuthToken,
                                                    Handle<Network::Connection> connection, LoginRequest loginRequest,
                                                    CancellationToken cancellationToken) {
    // Fails before any request goes out, with the same code as a refusal by the game server.
    if (firebaseAuthToken.empty())
        throw LoginException(LoginErrorCode::GameServerUnauthorized);

    const AuthServerResult result =
        co_await AuthService::RequestAuthServer(authServer, firebaseAuthToken, loginRequest.Version, cancellationToken);

    const auto hello = MakeRef<Protocol::C2SHello>();
    // The game server gets the session token from the reply, not the identity token that was
    // traded for it.
    hello->token = result.token;
    hello->name = loginRequest.Name;
    hello->device_uid = loginRequest.DeviceUid;
    hello->fcm_token = loginRequest.FcmToken;
    hello->local_utc_offset = loginRequest.LocalUtcOffsetSeconds;
    hello->locale = loginRequest.Locale;
    hello->version = loginRequest.Version;
    // The scheme is put in front here, so the reply is expected to name the server without one.
    const std::string host = "tcp://" + result.server;
    co_return co_await GameServerConnection::ConnectToGameServer(connection, host, hello, cancellationToken);
}

Protocol::DeviceId GetOrGenerateDeviceUid() {
    constexpr std::string_view Key = "DeviceUid";
    std::string uid = Engine::Preferences::GetString(Key);
    if (uid.empty()) {
        uid = Engine::NewGuid();
        // Stored at once, so that later calls find this id instead of making another.
        Engine::Preferences::SetString(Key, uid);
        Log::Info("Generated new Device UID: {}", uid);
    }
    return Protocol::DeviceId(uid);
}

} // namespace Login::LoginController
