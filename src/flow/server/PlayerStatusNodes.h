/*
 * Declares the nodes that keep the player's latest server-side state available to graphs. Each
 * handles one message type through OnMessage, and its outputs hold until another message changes
 * them. The nodes built on SessionStatusNode also drop their outputs when the connection closes;
 * those built directly on MessageNode keep showing the last known state.
 */
#pragma once

#include "toolkit/ServerNodes.h"

namespace Nodes::Server::inline S2C {

/// A status that goes off with the link. All others outlast it.
template <class Message>
class SessionStatusNode : public MessageNode<Message> {
public:
    // Adds the disconnect handler on top of the base set-up. The base version has to be called
    // explicitly, since this override replaces it; a derived node that overrides Initialize must
    // in turn call this one.
    void Initialize() override {
        MessageNode<Message>::Initialize();
        Network::Connection::Instance()->Disconnected.Resubscribe({this, &SessionStatusNode::OnDisconnected});
    }

private:
    // The explicit "this" is needed because the base depends on the template parameter, so its
    // members are not found by plain name.
    void OnDisconnected() { this->DeactivateOutputs(Board::Scope::Global); }
};

// After a disconnect Cards stays off until the next collection message, so graphs do not act on
// cards from an earlier session.
class ServerPlayerCollectionNode final : public SessionStatusNode<Protocol::S2CCollectionStatus> {
public:
    static void Describe(TypeBuilder<ServerPlayerCollectionNode>& type);

    Board::Output Cards;

private:
    void OnMessage(const Protocol::S2CCollectionStatus& message) override;
};

// Tied to the session like the collection: both outputs go off together on a disconnect.
class ServerTrophyRoadStatusNode final : public SessionStatusNode<Protocol::S2CTrophyRoadStatus> {
public:
    static void Describe(TypeBuilder<ServerTrophyRoadStatusNode>& type);

    Board::Output Crowns;
    Board::Output Claimed;

private:
    void OnMessage(const Protocol::S2CTrophyRoadStatus& message) override;
};

/// Gold is the currency, and seeds the premium one.
class ServerPlayerCurrencyNode final : public MessageNode<Protocol::S2CCurrencyStatus> {
public:
    static void Describe(TypeBuilder<ServerPlayerCurrencyNode>& type);

    Board::Output Currency;
    Board::Output PremiumCurrency;
    Board::Output SeedsUpdateAt;

private:
    void OnMessage(const Protocol::S2CCurrencyStatus& message) override;
};

class ServerPlayerUnitCosmeticsStatusNode final : public MessageNode<Protocol::S2CUnitCosmeticsStatus> {
public:
    static void Describe(TypeBuilder<ServerPlayerUnitCosmeticsStatusNode>& type);

    Board::Output Cosmetics;

private:
    void OnMessage(const Protocol::S2CUnitCosmeticsStatus& message) override;
};

class ServerLeagueStatusNode final : public MessageNode<Protocol::S2CLeagueStatus> {
public:
    static void Describe(TypeBuilder<ServerLeagueStatusNode>& type);

    Board::Output CurrentLeagueStatus;
    Board::Output LastSeenLeagueStatus;

private:
    void OnMessage(const Protocol::S2CLeagueStatus& message) override;
};

// Reduces the server's reward list to one flag. The rewards themselves are requested by
// ServerClaimUnclaimedRewardsNode and arrive through ServerRewardNode.
class ServerHasUnclaimedRewardsNode final : public MessageNode<Protocol::S2CUnclaimedRewardsStatus> {
public:
    static void Describe(TypeBuilder<ServerHasUnclaimedRewardsNode>& type);

    Board::Output HasUnclaimedRewards;

private:
    void OnMessage(const Protocol::S2CUnclaimedRewardsStatus& message) override;
};

// Holds the last upgrade rather than pulsing it: the outputs stay on until the next upgrade
// message resets them.
class ServerUnitUpgradedNode final : public MessageNode<Protocol::S2CUnitUpgraded> {
public:
    static void Describe(TypeBuilder<ServerUnitUpgradedNode>& type);

    Board::Output OldUnit;
    Board::Output NewUnit;
    Board::Output IsNewTier;

private:
    void OnMessage(const Protocol::S2CUnitUpgraded& message) override;
};

} // namespace Nodes::Server::inline S2C
