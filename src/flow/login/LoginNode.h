#pragma once

#include "board/ActivationCache.h"
#include "board/NodeBases.h"
#include "network/login/LoginController.h"
#include "network/login/LoginException.h"

namespace Data {
class MetaData;
}

namespace Login {

/// Publishes the auth service to log in with. Without a URL of its own, that is the one which the application chose.
class AuthServerNode final : public Board::BaseConstantNode<AuthServerData> {
public:
    void Initialize() override {
        if (Value.Url.empty())
            Value = DefaultAuthServer();
    }
};

/// Logs in when it is asked to, or is given a token or an auth service. Each run ends in one global pulse: `Success`
/// or one of the errors. It never retries by itself.
class LoginNode final : public Board::Node {
public:
    static constexpr int LoginPort = 0;
    static constexpr int ProfileNamePort = 1;
    /// Ignored: the push token is read when a login starts.
    static constexpr int FcmTokenPort = 2;
    static constexpr int FirebaseTokenPort = 3;
    static constexpr int AuthServerPort = 4;

    static void Describe(TypeBuilder<LoginNode>& type);

    void Initialize() override;
    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope& scope, int port) override;

    Board::Output Success;
    Board::Output InProgress;
    Board::Output GenericError;
    Board::Output AuthServerError;
    Board::Output AuthServerConnectionError;
    Board::Output GameServerConnectionError;
    Board::Output GameServerVersionError;
    Board::Output GameServerAuthError;
    Board::Output GameServerProfileTemporaryDisabledError;

    Handle<Data::MetaData> Meta;

private:
    static Ref<Protocol::FcmToken> TryGetFcmToken();

    void CheckArgsAndLogin(const Board::Scope& scope);
    Task<> LoginTask(AuthServer authServer, std::optional<std::string> profileName, std::string firebaseToken);
    Board::Output& OutputFor(LoginErrorCode code);

    Board::ActivationCache<AuthServerData> _authServer;
    Board::ActivationCache<std::string> _firebaseToken;
    Board::ActivationCache<std::string> _profileName;
    bool _loginInProgress = false;
};

} // namespace Login
