/*
 * Declares the nodes that exchange leaderboard and social messages with the server. They come in
 * three shapes: message nodes receive and fill outputs, request nodes send a message type fixed by
 * their template argument, and value nodes build a request from the profile id they are given.
 */
#pragma once

#include "protocol/messages/Leaderboards.h"
#include "protocol/messages/Rewards.h"
#include "toolkit/ServerNodes.h"

namespace Data {
class LeagueCollectionData;
}

namespace Leaderboards {

class ServerLeaderboardNode final : public Nodes::Server::MessageNode<Protocol::S2CLeaderboards> {
public:
    static void Describe(TypeBuilder<ServerLeaderboardNode>& type);

    // Used to turn the league id in the message into catalogue data.
    Handle<Data::LeagueCollectionData> Leagues;
    Board::Output Id, League, Players, NextUpdate, DuelsCount, DuelsMax, GatherCount, GatherMax;

private:
    void OnMessage(const Protocol::S2CLeaderboards& message) override;
};

// Request nodes need no body: the template argument alone sets them apart.
class ServerLeaderboardUpdateNode final : public Nodes::Server::RequestNode<Protocol::C2SLeaderboards> {};
class ServerUpdateLeagueSeenStatusNode final : public Nodes::Server::RequestNode<Protocol::C2SUpdateSeenLeagueStatus> {
};

// The allowances of these two are the server's to check.
class ServerLeaderboardDuelNode final : public Board::ValueNode<Protocol::ProfileId, Board::Mismatch::Ignore> {
    // Private by the class default; it is reached through the base class, as a virtual call.
    void OnValue(const Board::Scope&, const Protocol::ProfileId& id) override;
};

class ServerLeaderboardGatherAquaNode final : public Board::ValueNode<Protocol::ProfileId, Board::Mismatch::Ignore> {
    void OnValue(const Board::Scope&, const Protocol::ProfileId& id) override;
};

} // namespace Leaderboards

namespace Socials {

class ServerSocialClickNode final : public Nodes::Server::RequestNode<Protocol::C2SSocialClick> {};

// Its single output carries a yes or no that can change with each message.
class ServerSocialStatusNode final : public Nodes::Server::MessageNode<Protocol::S2CSocialStatus> {
public:
    static void Describe(TypeBuilder<ServerSocialStatusNode>& type);

    Board::Output RewardAvailable;

private:
    void OnMessage(const Protocol::S2CSocialStatus& status) override;
};

} // namespace Socials
