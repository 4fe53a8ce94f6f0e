/*
 * Declares both directions of the shop's exchange with the server. A purchase leaves through
 * ServerPurchaseShopItemNode, and its answer returns either as a success message or as an
 * S2CError, each with its own node. None of these nodes remembers a pending purchase.
 */
#pragma once

#include "meta/shop/ShopItemCombinedId.h"
#include "protocol/messages/Errors.h"
#include "protocol/messages/Shop.h"
#include "toolkit/ServerNodes.h"

namespace Nodes {

// Spreads one status message over its outputs in the global scope.
class ServerShopStatusNode final : public Server::MessageNode<Protocol::S2CShopStatus> {
public:
    static void Describe(TypeBuilder<ServerShopStatusNode>& type);

    Board::Output Items;
    Board::Output NextUpdate;
    Board::Output UpdateCost;
    Board::Output FirstPurchaseBonus;

private:
    void OnMessage(const Protocol::S2CShopStatus& status) override;
};

/// Asks for a new selection.
class ServerUpdateShopNode final : public Server::RequestNode<Protocol::C2SShopUpdate> {};

/// Buys an item, however it is paid for.
class ServerPurchaseShopItemNode final : public Board::ValueNode<ShopItemCombinedId, Board::Mismatch::Ignore> {
    // Takes the value that ShopItemNode puts on Id, PurchaseByRewardedAd and Free.
    void OnValue(const Board::Scope& scope, const ShopItemCombinedId& id) override;
};

// Pulses without a value, so listeners learn that a purchase succeeded but not which one.
class ServerShopItemPurchaseSuccessNode final : public Server::MessageNode<Protocol::S2CShopItemPurchaseSuccess> {
public:
    static void Describe(TypeBuilder<ServerShopItemPurchaseSuccessNode>& type);

    Board::Output Success;

private:
    void OnMessage(const Protocol::S2CShopItemPurchaseSuccess&) override {
        Success.ActivateAndDeactivateInstantGlobal();
    }
};

/// Pulses for the errors with which the server refuses a purchase.
class ServerShopItemPurchaseFailedNode final : public Server::MessageNode<Protocol::S2CError> {
public:
    static void Describe(TypeBuilder<ServerShopItemPurchaseFailedNode>& type);

    Board::Output Failed;

private:
    void OnMessage(const Protocol::S2CError& error) override;
};

} // namespace Nodes
