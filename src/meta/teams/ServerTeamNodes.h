#pragma once

#include "protocol/messages/Teams.h"
#include "toolkit/ServerNodes.h"

namespace Teams {

/// Publishes the three teams by rank. `IsActive` and `IsCompleted` are judged when a status arrives, not as time
/// passes.
class ServerTeamStatusNode final : public Nodes::Server::MessageNode<Protocol::S2CTeamStatus> {
public:
    static void Describe(TypeBuilder<ServerTeamStatusNode>& type);

    static float Progress(int teamTokens, int maxTokens);

    /// The rank of each value, the largest being 1. Of two equal values the later ranks higher.
    static std::array<int, 3> Rank3(int x, int y, int z);

    Board::Output Unlocked, Rank1Team, Rank2Team, Rank3Team, PlayerTeam, NextUpdateAt, EndsAt, IsActive, IsCompleted;

private:
    void OnMessage(const Protocol::S2CTeamStatus& status) override;
};

class ServerTeamTokensRewardStatusNode final : public Nodes::Server::MessageNode<Protocol::S2CTeamRewardStatus> {
public:
    static void Describe(TypeBuilder<ServerTeamTokensRewardStatusNode>& type);

    Board::Output Reward1, Reward2, Reward1State, Reward2State, Reward1Threshold, Reward2Threshold;
    Board::Output FinalReward1, FinalReward2, FinalReward3, FinalRewardState;

private:
    void OnMessage(const Protocol::S2CTeamRewardStatus& status) override;
};

/// Has a port for each team.
class ServerJoinTeamNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<ServerJoinTeamNode>& type);

    void OnPortActivated(const Board::Scope&, int port, const Value&) override;
};

/// Has a port for each reward.
class ServerClaimTeamRewardNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<ServerClaimTeamRewardNode>& type);

    void OnPortActivated(const Board::Scope&, int port, const Value&) override;
};

} // namespace Teams
