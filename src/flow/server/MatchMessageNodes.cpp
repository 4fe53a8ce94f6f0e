/*
 * Publishes match results, the running match and the matchmaking queue from server messages, all
 * in the global scope. ServerGameEndedNode keeps its outputs after the match, whereas the other
 * two switch theirs off when the match or the wait ends. ServerGameNode has to remember the
 * player's index from the creation message, because the end message lists profiles by player
 * number and does not say which is the opponent.
 */
#include "flow/server/MatchMessageNodes.h"

#include "protocol/messages/Match.h"
#include "protocol/messages/Matchmaking.h"

namespace Nodes::Server::inline S2C {

void ServerGameEndedNode::Describe(TypeBuilder<ServerGameEndedNode>& type) {
    type.Field("GameMode", &ServerGameEndedNode::GameMode);
    type.Field("RewardedLeaguePoints", &ServerGameEndedNode::RewardedLeaguePoints);
    type.Field("PlayerOutcome", &ServerGameEndedNode::PlayerOutcome);
    type.Field("MatchOutcome", &ServerGameEndedNode::MatchOutcome);
    type.Field("Reward", &ServerGameEndedNode::Reward);
    type.Field("RewardedTeamTokens", &ServerGameEndedNode::RewardedTeamTokens);
    type.Field("RewardedSeededLootbox", &ServerGameEndedNode::RewardedSeededLootbox);
}

void ServerGameEndedNode::OnMessage(const Protocol::S2CGameEnded& message) {
    GameMode.ActivateGlobal(message.mode);
    RewardedLeaguePoints.ActivateGlobal(message.league_points);
    PlayerOutcome.ActivateGlobal(message.player_outcome);
    MatchOutcome.ActivateGlobal(message.match_outcome);
    Reward.SetIfPresent(Board::Scope::Global, message.reward);
    // The reward may be null, and the test keeps its tokens from being read in that case; an empty
    // Value is passed instead. A reward with 0 tokens still passes a Value holding 0, which is not
    // the same as an empty one.
    RewardedTeamTokens.SetIfPresent(Board::Scope::Global,
                                    message.reward ? Value(message.reward->added_team_tokens) : Value());
    RewardedSeededLootbox.SetActive(Board::Scope::Global, message.rewarded_seeded_lootbox);
}

void ServerGameNode::Describe(TypeBuilder<ServerGameNode>& type) {
    type.Field("OpponentProfile", &ServerGameNode::OpponentProfile);
    type.Field("GameMode", &ServerGameNode::GameMode);
    type.Field("PlayerIndex", &ServerGameNode::PlayerIndex);
}

void ServerGameNode::Initialize() {
    Listen(this, &ServerGameNode::OnGameCreated);
    Listen(this, &ServerGameNode::OnGameEnded);
}

void ServerGameNode::OnGameCreated(const Ref<Protocol::S2CGameCreated>& message) {
    // Kept in a plain member as well as in the output, since OnGameEnded needs the number to pick
    // a profile.
    _gamePlayerIndex = message->player_index;
    OpponentProfile.ActivateGlobal(message->opponent);
    GameMode.ActivateGlobal(message->mode);
    PlayerIndex.ActivateGlobal(message->player_index);
}

void ServerGameNode::OnGameEnded(const Ref<Protocol::S2CGameEnded>& message) {
    // The opponent is the other player: index 1 takes player2_profile, index 2 takes
    // player1_profile. With the initial 0, when no creation message has come, neither branch runs.
    if (_gamePlayerIndex == 1)
        OpponentProfile.ActivateGlobal(message->player2_profile);
    else if (_gamePlayerIndex == 2)
        OpponentProfile.ActivateGlobal(message->player1_profile);
    // Must follow the profile update, or the opponent's output would be left on after the match.
    DeactivateOutputs(Board::Scope::Global);
}

void ServerMatchmakingStatusNode::Describe(TypeBuilder<ServerMatchmakingStatusNode>& type) {
    type.Field("QueueType", &ServerMatchmakingStatusNode::QueueType);
    type.Field("PlayersTotal", &ServerMatchmakingStatusNode::PlayersTotal);
    type.Field("PlayersInBattle", &ServerMatchmakingStatusNode::PlayersInBattle);
    type.Field("PlayersInMatchmaking", &ServerMatchmakingStatusNode::PlayersInMatchmaking);
}

void ServerMatchmakingStatusNode::Initialize() {
    Listen(this, &ServerMatchmakingStatusNode::OnStarted);
    Listen(this, &ServerMatchmakingStatusNode::OnStopped);
    // The update message needs no handler of its own, so the template is registered directly with
    // its message type spelled out.
    Listen(this, &ServerMatchmakingStatusNode::PublishCounts<Protocol::S2CMatchmakingUpdate>);
}

void ServerMatchmakingStatusNode::OnStarted(const Ref<Protocol::S2CStartedMatchMaking>& message) {
    QueueType.ActivateGlobal(message->queue_type);
    // The start message carries the same three counts as an update, so they are published at once
    // rather than with the first update. Updates leave QueueType untouched.
    PublishCounts(message);
}

void ServerMatchmakingStatusNode::OnStopped(const Ref<Protocol::S2CStoppedMatchMaking>&) {
    DeactivateOutputs(Board::Scope::Global);
}

// Fits a message type that has these three count fields. The body can stay in the .cpp because the
// template is private and used only here.
template <class Message>
void ServerMatchmakingStatusNode::PublishCounts(const Ref<Message>& message) {
    PlayersTotal.ActivateGlobal(message->players_total);
    PlayersInBattle.ActivateGlobal(message->players_in_battle);
    PlayersInMatchmaking.ActivateGlobal(message->players_in_matchmaking);
}

} // namespace Nodes::Server::inline S2C
