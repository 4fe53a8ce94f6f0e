#pragma once

#include "toolkit/ServerNodes.h"

namespace Nodes::Server::inline S2C {

/// The result of the last match.
class ServerGameEndedNode final : public MessageNode<Protocol::S2CGameEnded> {
public:
    static void Describe(TypeBuilder<ServerGameEndedNode>& type);

    Board::Output GameMode;
    Board::Output RewardedLeaguePoints;
    Board::Output PlayerOutcome;
    Board::Output MatchOutcome;
    Board::Output Reward;
    Board::Output RewardedTeamTokens;
    Board::Output RewardedSeededLootbox;

private:
    void OnMessage(const Protocol::S2CGameEnded& message) override;
};

/// On from a match's creation to its end, when the opponent's final profile passes through once.
class ServerGameNode final : public Board::SourceNode {
public:
    static void Describe(TypeBuilder<ServerGameNode>& type);

    void Initialize() override;

    Board::Output OpponentProfile;
    Board::Output GameMode;
    Board::Output PlayerIndex;

private:
    void OnGameCreated(const Ref<Protocol::S2CGameCreated>& message);
    void OnGameEnded(const Ref<Protocol::S2CGameEnded>& message);

    int _gamePlayerIndex = 0;
};

/// On while the player waits in a queue.
class ServerMatchmakingStatusNode final : public Board::SourceNode {
public:
    static void Describe(TypeBuilder<ServerMatchmakingStatusNode>& type);

    void Initialize() override;

    Board::Output QueueType;
    Board::Output PlayersTotal;
    Board::Output PlayersInBattle;
    Board::Output PlayersInMatchmaking;

private:
    void OnStarted(const Ref<Protocol::S2CStartedMatchMaking>& message);
    void OnStopped(const Ref<Protocol::S2CStoppedMatchMaking>& message);
    template <class Message>
    void PublishCounts(const Ref<Message>& message);
};

} // namespace Nodes::Server::inline S2C
