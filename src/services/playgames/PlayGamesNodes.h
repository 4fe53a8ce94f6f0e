#pragma once

#include "board/NodeBases.h"
#include "engine/tasks/Task.h"

namespace Integration::PlayGames {

/// Signs in with the device's Play Games account. It does not link that to the current user.
class PlayGamesFirebaseAuthNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<PlayGamesFirebaseAuthNode>& type);

    void Initialize() override;
    void OnPortActivated(const Board::Scope&, int, const Value&) override { DoGooglePlayGameServicesAuth(); }

    Board::Output Success;
    Board::Output InProgress;
    Board::Output Error;

private:
    void DoGooglePlayGameServicesAuth();
    void OnServerAuthCode(const std::string& code);
    void OnFailure(const std::string& failure);
    Task<> DoFirebaseAuth(std::string code);
    void Finish(Board::Output& outcome);
};

/// Starts Play Games and publishes the player's name.
class PlayGamesServicesNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<PlayGamesServicesNode>& type);

    void OnPortActivated(const Board::Scope&, int, const Value&) override { InitializeGooglePlayGameServices(); }

    Board::Output DisplayName;
    Board::Output InProgress;

private:
    void InitializeGooglePlayGameServices();
    void OnDisplayName(const std::string& name);
    void OnFailure(const std::string& failure);
};

} // namespace Integration::PlayGames
