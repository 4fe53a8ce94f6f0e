#pragma once

#include "board/NodeBases.h"
#include "protocol/enums/Teams.h"

namespace Teams {

/// One team's standing in the competition.
struct TeamTokens {
    bool operator==(const TeamTokens&) const = default;

    Protocol::Team Team{};
    int Tokens = 0;
    /// Its share of the leading team's tokens.
    float Progress = 0;
    int Rank = 1;
};

class TeamNode final : public Board::ValueNode<Protocol::Team, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<TeamNode>& type);

    Board::Output NoTeam, RedTeam, GreenTeam, BlueTeam, AnyTeam;

private:
    void OnValue(const Board::Scope& scope, const Protocol::Team& team) override;
};

class TeamTokensNode final : public Board::ValueNode<TeamTokens, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<TeamTokensNode>& type);

    Board::Output Team, Tokens, Progress, Rank;

private:
    void OnValue(const Board::Scope& scope, const TeamTokens& standing) override;
};

/// Fills a bar on which the two token rewards stand at fixed places, whatever their thresholds.
class TeamRewardProgressNode final : public Board::ActionNode {
public:
    static constexpr int Threshold1Port = 0;
    static constexpr int Threshold2Port = 1;
    static constexpr int ValuePort = 2;

    static void Describe(TypeBuilder<TeamRewardProgressNode>& type);

    void OnPortActivated(const Board::Scope&, int port, const Value& arg) override;

    float Threshold1Progress = 0;
    float Threshold2Progress = 0;
    Board::Output Progress;

private:
    float CalculateProgress() const;

    /// By port.
    std::array<float, 3> _inputs{};
};

} // namespace Teams
