#pragma once

#include "board/NodeBases.h"
#include "protocol/records/Leaderboards.h"

namespace Leaderboards {

/// Spreads one entry of the leaderboard over its outputs.
class LeaderboardPlayerNode final : public Board::ValueNode<Ref<Protocol::LeaderboardPlayer>, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<LeaderboardPlayerNode>& type);

    Board::Output Profile, Rank, DuelAvailable, Timeout, AquaGatheringAvailable;

private:
    void OnValue(const Board::Scope& scope, const Ref<Protocol::LeaderboardPlayer>& player) override;
};

/// Passes a rank on through the output of its band.
class LeaderboardPlayerRankNode final : public Board::ValueNode<int, Board::Mismatch::Warn> {
public:
    static void Describe(TypeBuilder<LeaderboardPlayerRankNode>& type);

    Board::Output Top1, Top2, Top3, Other;

private:
    void OnValue(const Board::Scope& scope, const int& rank) override;
};

/// On while the player is in a league that they have not seen yet.
class LeaderboardPlayerLeaguePromotionAvailableNode final : public Board::Node {
public:
    static constexpr int CurrentLeaguePort = 0;
    static constexpr int LastSeenLeaguePort = 1;

    static void Describe(TypeBuilder<LeaderboardPlayerLeaguePromotionAvailableNode>& type);

    void OnPortActivated(const Board::Scope&, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope&, int port) override { Store(port, std::nullopt); }

    Board::Output PromotionAvailable;

private:
    void Store(int port, std::optional<Protocol::LeagueMetaId> league);

    std::optional<Protocol::LeagueMetaId> _currentLeague;
    std::optional<Protocol::LeagueMetaId> _lastSeenLeague;
    bool _isActive = false;
};

} // namespace Leaderboards
