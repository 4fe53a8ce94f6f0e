/*
 * Gathers the arguments of a login from ports, starts the login once they suffice and turns its
 * result into one output pulse. Arguments are memorized per scope and forgotten when their port
 * goes off. `CheckArgsAndLogin` is the only way into `LoginTask`, and `_loginInProgress` keeps a
 * second run from starting beside the first. `LoginTask` builds the request, closes the shared
 * connection, awaits the controller and picks an output through `OutputFor` if that throws.
 */
#include "flow/login/LoginNode.h"

#include "engine/os/Platform.h"
#include "engine/text/Localization.h"
#include "framework/utils/DateTimeUtils.h"
#include "model/MetaData.h"
#include "network/Connection.h"
#include "protocol/messages/Login.h"
#include "services/firebase/FirebaseMessagingNode.h"

namespace Login {

void LoginNode::Describe(TypeBuilder<LoginNode>& type) {
    type.Port("Login", LoginPort);
    type.Port("ProfileName", ProfileNamePort);
    type.Port("FcmToken", FcmTokenPort);
    type.Port("FirebaseToken", FirebaseTokenPort);
    type.Port("AuthServer", AuthServerPort);
    type.Field("Success", &LoginNode::Success);
    type.Field("InProgress", &LoginNode::InProgress);
    type.Field("GenericError", &LoginNode::GenericError);
    type.Field("AuthServerError", &LoginNode::AuthServerError);
    type.Field("AuthServerConnectionError", &LoginNode::AuthServerConnectionError);
    type.Field("GameServerConnectionError", &LoginNode::GameServerConnectionError);
    type.Field("GameServerVersionError", &LoginNode::GameServerVersionError);
    type.Field("GameServerAuthError", &LoginNode::GameServerAuthError);
    type.Field("GameServerProfileTemporaryDisabledError", &LoginNode::GameServerProfileTemporaryDisabledError);
    // `LoginTask` reads `Meta->LoginVersion` without a null check, so this field has to be set.
    type.Field("Meta", &LoginNode::Meta).Required();
}

void LoginNode::Initialize() {
    _authServer.Clear();
    _firebaseToken.Clear();
    _profileName.Clear();
    _loginInProgress = false;
}

void LoginNode::OnPortActivated(const Board::Scope& scope, int port, const Value& arg) {
    if (port == LoginPort) {
        CheckArgsAndLogin(scope);
    } else if (port == ProfileNamePort) {
        // A name starts no login. One that arrives after the token and the auth service misses the
        // login that those two began.
        _profileName.Memorize(scope, arg.ToString());
    } else if (port == FirebaseTokenPort) {
        _firebaseToken.Memorize(scope, arg.ToString());
        CheckArgsAndLogin(scope);
    } else if (port == AuthServerPort && arg.Is<AuthServerData>()) {
        _authServer.Memorize(scope, arg.Get<AuthServerData>());
        CheckArgsAndLogin(scope);
    }
}

// Only arguments are dropped here; a login that is already running goes on with its own copies.
void LoginNode::OnPortDeactivated(const Board::Scope& scope, int port) {
    if (port == ProfileNamePort)
        _profileName.Forget(scope);
    else if (port == FirebaseTokenPort)
        _firebaseToken.Forget(scope);
    else if (port == AuthServerPort)
        _authServer.Forget(scope);
}

// Called on each trigger, in whatever order the arguments come. If the token comes first, the
// check stops at the missing auth service; when that arrives in the same scope, the check passes
// and the login starts.
void LoginNode::CheckArgsAndLogin(const Board::Scope& scope) {
    if (_loginInProgress)
        return Log::Info("[Login] Login is already in progress");
    Log::Info("[Login] Checking login args...");
    // Folds a token that never came and an empty one into the same case.
    const std::string token = _firebaseToken.TryGetActivationArgFor(scope).value_or("");
    if (token.empty())
        return Log::Info("[Login] Missing firebase token");
    const auto authServer = _authServer.TryGetActivationArgFor(scope);
    if (!authServer)
        return Log::Warning("[Login] Cannot login, missing authServerData");
    Log::Info("[Login] Checking args: ok");
    // The task is not awaited, so its result is seen only through the outputs. The profile name
    // may be absent.
    LoginTask(authServer->ToAuthServer(), _profileName.TryGetActivationArgFor(scope), token);
}

// Parameters are taken by value because the coroutine goes on after the caller's variables are
// gone.
Task<> LoginNode::LoginTask(AuthServer authServer, std::optional<std::string> profileName, std::string firebaseToken) {
    const LoginRequest request{
        .Name = profileName,
        .DeviceUid = LoginController::GetOrGenerateDeviceUid(),
        .FcmToken = TryGetFcmToken(),
        .LocalUtcOffsetSeconds = Engine::Platform::UtcOffsetSeconds(HVUtils::DateTimeUtils::ClientUtcNowTimestamp()),
        .Locale = Engine::Localization::SelectedLocale(),
        .Version = Meta->LoginVersion,
    };
    const auto connection = Network::Connection::Instance();
    // The connection is a shared instance, so whatever session it still holds is ended before the
    // new login uses it.
    connection->Close();

    // `report(Success)` stands inside the `try`: an exception that escaped from the pulse would be
    // caught below and pulse `GenericError` as a second outcome. Hence the guard.
    const auto report = [this](Board::Output& outcome) {
        Log::Guard(this, [&] { outcome.ActivateAndDeactivateInstantGlobal(); });
    };
    // Nothing cancels this token, so a login that has begun runs until it succeeds or throws.
    const CancellationToken never;
    _loginInProgress = true;
    try {
        InProgress.ActivateGlobal();
        co_await LoginController::LoginTask(authServer, firebaseToken, connection, request, never);
        report(Success);
        Log::Info("[Login] Success");
    } catch (const LoginException& error) {
        Log::Warning("[Login] Error {0}", error.Code);
        report(OutputFor(error.Code));
    } catch (const std::exception& error) {
        Log::Error("[Login] Error {0}", DescribeException(error));
        report(GenericError);
    }
    // Cleared only after the outcome was pulsed: a login requested during that pulse is still
    // turned away. One requested when `InProgress` goes off is let through.
    _loginInProgress = false;
    InProgress.DeactivateGlobal();
}

// Null means that no push token is known, and the login goes ahead without it.
Ref<Protocol::FcmToken> LoginNode::TryGetFcmToken() {
    using Integration::Firebase::FirebaseMessagingNode;
    if (FirebaseMessagingNode::Token().empty())
        return nullptr;
    return MakeRef<Protocol::FcmToken>(Protocol::FcmToken{.token = FirebaseMessagingNode::Token(),
                                                          .obtained = FirebaseMessagingNode::TokenObtainedTimestamp()});
}

// Groups codes by the output they share: an empty response from the auth server counts as a
// connection error, an invalid one as `AuthServerError`.
Board::Output& LoginNode::OutputFor(LoginErrorCode code) {
    using Code = LoginErrorCode;
    switch (code) {
    case Code::AuthServerConnectionError:
    case Code::AuthServerEmptyResponse:
        return AuthServerConnectionError;
    case Code::AuthServerProtocolError:
    case Code::AuthServerDataProcessingError:
    case Code::AuthServerInvalidResponse:
        return AuthServerError;
    case Code::GameServerDisconnected:
        return GameServerConnectionError;
    case Code::GameServerAuthError:
    case Code::GameServerUnauthorized:
        return GameServerAuthError;
    case Code::GameServerVersionMismatch:
        return GameServerVersionError;
    case Code::GameServerProfileTemporaryDisabled:
        return GameServerProfileTemporaryDisabledError;
    }
    // Reached by any code without a case above, so a new code ends here until it is given one.
    return GenericError;
}

} // namespace Login
