#pragma once

#include "board/nodes/AsyncTaskNode.h"
#include "services/sdk/Firebase.h"

namespace Integration::Firebase {

/// Mirrors the signed-in user, and offers to sign out and to delete the account.
class FirebaseAuthNode final : public Board::ActionNode {
public:
    static constexpr int FirebaseReadyPort = 0;
    static constexpr int LogoutPort = 3;
    static constexpr int DeleteUserPort = 4;

    static void Describe(TypeBuilder<FirebaseAuthNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;

    Board::Output UserId;
    Board::Output UserName;

private:
    void OnFirebaseReady();
    void DoLogout();
    void DoDeleteUser();
    void AuthOnStateChanged();

    Ref<Sdk::IAuth> _auth;
};

class FirebaseAuthAnonymousNode final : public Board::AsyncTaskNode<bool> {
public:
    void Initialize() override;

private:
    ::Task<bool> Task() override;
};

/// Pulses `Success` with a freshly issued identity token. Wire it to the login and to nothing that logs or stores.
class FirebaseAuthTokenNode final : public Board::AsyncTaskNode<std::string> {
    ::Task<std::string> Task() override;
};

class GameCenterFirebaseAuthNode final : public Board::AsyncTaskNode<bool> {
public:
    void Initialize() override;

private:
    ::Task<bool> Task() override;
};

/// Stands for the Game Center's local player. This platform has none, so it fills none of its outputs.
class GameCenterNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<GameCenterNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;

    Board::Output Active;
    Board::Output DisplayName;
    Board::Output Alias;
    Board::Output IsUnderage;
    Board::Output IsMultiplayerGamingRestricted;
    Board::Output IsPersonalizedCommunicationRestricted;
    Board::Output Error;
    Board::Output InProgress;

private:
    Task<> InitGkLocalPlayer() { co_await NextFrame(); }
};

} // namespace Integration::Firebase
