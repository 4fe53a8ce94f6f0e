/*
 * Turns leaderboard values into board outputs. Two nodes hold no state and work out their outputs
 * afresh from each value: one splits a player entry, the other sorts a rank into a band. The
 * promotion node remembers two leagues, which may arrive in either order, and signals only when
 * the answer changes.
 */
#include "meta/leaderboards/LeaderboardNodes.h"

namespace Leaderboards {

void LeaderboardPlayerNode::Describe(TypeBuilder<LeaderboardPlayerNode>& type) {
    type.Field("Profile", &LeaderboardPlayerNode::Profile);
    type.Field("Rank", &LeaderboardPlayerNode::Rank);
    type.Field("DuelAvailable", &LeaderboardPlayerNode::DuelAvailable);
    type.Field("Timeout", &LeaderboardPlayerNode::Timeout);
    type.Field("AquaGatheringAvailable", &LeaderboardPlayerNode::AquaGatheringAvailable);
}

// Sets all three interaction outputs every time, so those left on by the previous player are
// turned off. For CAN_DUEL, DuelAvailable goes on and the other two go off. Both timeouts share
// one output.
void LeaderboardPlayerNode::OnValue(const Board::Scope& scope, const Ref<Protocol::LeaderboardPlayer>& player) {
    using enum Protocol::LeaderboardPlayerInteraction;
    Profile.Activate(scope, player->profile);
    Rank.Activate(scope, player->rank);
    DuelAvailable.SetActive(scope, player->interaction == CAN_DUEL);
    AquaGatheringAvailable.SetActive(scope, player->interaction == CAN_GATHER);
    Timeout.SetActive(scope, player->interaction == DUEL_TIMEOUT || player->interaction == GATHER_TIMEOUT);
}

void LeaderboardPlayerRankNode::Describe(TypeBuilder<LeaderboardPlayerRankNode>& type) {
    type.Field("Top1", &LeaderboardPlayerRankNode::Top1);
    type.Field("Top2", &LeaderboardPlayerRankNode::Top2);
    type.Field("Top3", &LeaderboardPlayerRankNode::Top3);
    type.Field("Other", &LeaderboardPlayerRankNode::Other);
}

// At most one band is on: rank 3 turns on Top3, rank 4 turns on Other. A rank of 0 or less turns
// on none.
void LeaderboardPlayerRankNode::OnValue(const Board::Scope& scope, const int& rank) {
    Top1.SetActive(scope, rank == 1, rank);
    Top2.SetActive(scope, rank == 2, rank);
    Top3.SetActive(scope, rank == 3, rank);
    Other.SetActive(scope, rank > 3, rank);
}

using PromotionNode = LeaderboardPlayerLeaguePromotionAvailableNode;

void PromotionNode::Describe(TypeBuilder<PromotionNode>& type) {
    type.Port("CurrentLeague", CurrentLeaguePort);
    type.Port("LastSeenLeague", LastSeenLeaguePort);
    type.Field("PromotionAvailable", &PromotionNode::PromotionAvailable);
}

void PromotionNode::OnPortActivated(const Board::Scope&, int port, const Value& arg) {
    // A value of another type is ignored, and the league stored before it stays.
    if (const auto league = arg.TryGet<Protocol::LeagueMetaId>())
        Store(port, league);
}

// Both ports end up here; deactivating a port stores an empty league.
void PromotionNode::Store(int port, std::optional<Protocol::LeagueMetaId> league) {
    if (port == CurrentLeaguePort)
        _currentLeague = league;
    else if (port == LastSeenLeaguePort)
        _lastSeenLeague = league;

    // An empty last seen league differs from any set one. If the current league A comes first, the
    // result is true; once A also arrives as last seen, it turns false. Without a current league
    // it is false.
    const bool isAvailable = _currentLeague && _currentLeague != _lastSeenLeague;
    // Compares with the previous answer while storing the new one. Moving from one unseen league
    // to another therefore sends nothing.
    if (std::exchange(_isActive, isAvailable) != isAvailable)
        PromotionAvailable.SetActive(Board::Scope::Global, isAvailable);
}

} // namespace Leaderboards
