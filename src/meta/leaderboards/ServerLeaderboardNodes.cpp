/*
 * Connects the board with the server's leaderboard and social messages. Incoming messages are
 * spread over global outputs, while the duel and gathering nodes turn a profile id into a request.
 * No node here waits for a reply or keeps what it received.
 */
#include "meta/leaderboards/ServerLeaderboardNodes.h"

#include "model/catalogues/Leagues.h"

namespace Leaderboards {

void ServerLeaderboardNode::Describe(TypeBuilder<ServerLeaderboardNode>& type) {
    // Required because OnMessage looks up the league through it without a check.
    type.Field("Leagues", &ServerLeaderboardNode::Leagues).Required();
    type.Field("Id", &ServerLeaderboardNode::Id);
    type.Field("League", &ServerLeaderboardNode::League);
    type.Field("Players", &ServerLeaderboardNode::Players);
    type.Field("NextUpdate", &ServerLeaderboardNode::NextUpdate);
    type.Field("DuelsCount", &ServerLeaderboardNode::DuelsCount);
    type.Field("DuelsMax", &ServerLeaderboardNode::DuelsMax);
    type.Field("GatherCount", &ServerLeaderboardNode::GatherCount);
    type.Field("GatherMax", &ServerLeaderboardNode::GatherMax);
}

// Reads message.leaderboard without a null check, so each message has to carry one. The counts and
// limits come from the message itself, not from the leaderboard inside it.
void ServerLeaderboardNode::OnMessage(const Protocol::S2CLeaderboards& message) {
    Id.ActivateGlobal(message.leaderboard->id);
    // The message holds just the league's id; the board is given what the catalogue returns for
    // it.
    League.ActivateGlobal(Leagues->GetById(message.leaderboard->league));
    Players.ActivateGlobal(message.leaderboard->players);
    NextUpdate.ActivateGlobal(message.next_league_update_at);
    DuelsCount.ActivateGlobal(message.duels_count);
    DuelsMax.ActivateGlobal(message.duels_max);
    GatherCount.ActivateGlobal(message.gather_count);
    GatherMax.ActivateGlobal(message.gather_max);
}

// Sends one request for each id that arrives. Nothing here holds back repeats, so the same id
// twice means two requests.
void ServerLeaderboardDuelNode::OnValue(const Board::Scope&, const Protocol::ProfileId& id) {
    Nodes::Server::SendToServer(Protocol::C2SFantasyDuel{.opponent = id});
}

// Works like the duel node, but the id names the profile to gather from.
void ServerLeaderboardGatherAquaNode::OnValue(const Board::Scope&, const Protocol::ProfileId& id) {
    Nodes::Server::SendToServer(Protocol::C2SLeaderboardGatherAqua{.profile = id});
}

} // namespace Leaderboards

namespace Socials {

void ServerSocialStatusNode::Describe(TypeBuilder<ServerSocialStatusNode>& type) {
    type.Field("RewardAvailable", &ServerSocialStatusNode::RewardAvailable);
}

// A status without a reward turns the output off, so it follows the latest message.
void ServerSocialStatusNode::OnMessage(const Protocol::S2CSocialStatus& status) {
    RewardAvailable.SetActive(Board::Scope::Global, status.reward_available);
}

} // namespace Socials
