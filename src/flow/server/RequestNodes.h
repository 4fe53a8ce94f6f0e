/*
 * Declares the nodes through which a graph sends requests to the server. Requests without data
 * need just a message type for RequestNode, those with one input derive from ValueNode and send in
 * OnValue, and those configured by fields send when a port is activated. Apart from the pause
 * node, which also sends on deactivation, they react to activation alone.
 */
#pragma once

#include "protocol/messages/Cheats.h"
#include "protocol/messages/Collection.h"
#include "protocol/messages/MatchActions.h"
#include "protocol/messages/Matchmaking.h"
#include "protocol/messages/Rewards.h"
#include "toolkit/ServerNodes.h"

namespace Data {
// A declaration is enough for the Handle below; the .cpp includes the full type, which it needs
// for the lookup.
class UnitCollectionData;
}

// Each activation sends one message. Nothing is awaited or retried: the answer comes through the message nodes.
namespace Nodes::Server::inline C2S {

// This class and the seven after it add nothing to RequestNode: the message type is the whole
// difference. A request that needs a field filled in takes a node with its own handler instead,
// like those further down.
class ServerCheatClearUnitsNode final : public RequestNode<Protocol::C2SGameCheatClearUnits> {};
class ServerClaimUnclaimedRewardsNode final : public RequestNode<Protocol::C2SClaimUnclaimedRewards> {};
class ServerGameReadyNode final : public RequestNode<Protocol::C2SGameReady> {};
class ServerGameSurrenderNode final : public RequestNode<Protocol::C2SGameSurrender> {};
class ServerRequestCurrencyStatusNode final : public RequestNode<Protocol::C2SRequestCurrencyStatus> {};
class ServerStartTutorialMatchNode final : public RequestNode<Protocol::C2SStartTutorialMatch> {};
class ServerStopMatchmakingNode final : public RequestNode<Protocol::C2SStopMatchmaking> {};
class ServerTrophyRoadClaimAvailableItemsNode final : public RequestNode<Protocol::C2STrophyRoadClaimAvailableItems> {};

// A refused code comes back as an error message, which ServerPromocodeErrorNode turns into a
// pulse.
class ServerActivatePromocodeNode final : public Board::ValueNode<std::string> {
    void OnValue(const Board::Scope& scope, const std::string& code) override;
};

class ServerUpdateNameNode final : public Board::ValueNode<std::string> {
    void OnValue(const Board::Scope& scope, const std::string& name) override;
};

class ServerGamePlaceCardAutoNode final : public Board::ValueNode<Protocol::UnitBase> {
    void OnValue(const Board::Scope& scope, const Protocol::UnitBase& unit) override;
};

// Sends the request only; the units before and after the upgrade are published by
// ServerUnitUpgradedNode.
class ServerUpgradeUnitNode final : public Board::ValueNode<Protocol::UnitBase> {
    void OnValue(const Board::Scope& scope, const Protocol::UnitBase& unit) override;
};

class ServerStartMatchmakingNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<ServerStartMatchmakingNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;

    // Holds the enum's zero value until it is set on the node, and is read at the moment of
    // activation.
    Protocol::QueueType QueueType{};
};

/// Pauses the match on the server while its input is active.
class ServerGamePauseNode final : public Board::Node {
public:
    void Initialize() override;
    void OnPortActivated(const Board::Scope&, int, const Value&) override { SendPause(true); }
    void OnPortDeactivated(const Board::Scope&, int) override { SendPause(false); }

private:
    // Static so that the debugger entries can call it without a node. Pause and unpause are one
    // message type with a flag.
    static void SendPause(bool pause) { SendToServer(Protocol::C2SGamePause{.pause = pause}); }
};

/// Puts a unit into a slot of the running match.
class ServerCheatSetUnitNode final : public Board::ValueNode<Protocol::UnitMetaId, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<ServerCheatSetUnitNode>& type);

    // Needed to learn a unit's type from its id, which decides between the two slots below.
    Handle<Data::UnitCollectionData> Units;
    int PlayerIndex = 0;
    Protocol::SlotMetaId Slot{};
    Protocol::SlotMetaId SlotForLeader{};

private:
    void OnValue(const Board::Scope& scope, const Protocol::UnitMetaId& id) override;
};

} // namespace Nodes::Server::inline C2S
