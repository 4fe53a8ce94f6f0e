/*
 * Connects the shop's server messages with the board. A status message is spread over global
 * outputs, a purchase value becomes a request, and refusals come back as a pulse picked out of the
 * general error message.
 */
#include "meta/shop/ShopServerNodes.h"

namespace Nodes {

void ServerShopStatusNode::Describe(TypeBuilder<ServerShopStatusNode>& type) {
    type.Field("Items", &ServerShopStatusNode::Items);
    type.Field("NextUpdate", &ServerShopStatusNode::NextUpdate);
    type.Field("UpdateCost", &ServerShopStatusNode::UpdateCost);
    type.Field("FirstPurchaseBonus", &ServerShopStatusNode::FirstPurchaseBonus);
}

void ServerShopStatusNode::OnMessage(const Protocol::S2CShopStatus& status) {
    Items.ActivateGlobal(status.items);
    NextUpdate.ActivateGlobal(status.next_update);
    UpdateCost.ActivateGlobal(status.update_cost);
    FirstPurchaseBonus.SetActive(Board::Scope::Global, status.first_purchase_bonus);
}

// The scope is dropped here, and the success and failure pulses carry no item, so an answer cannot
// be matched to the request it belongs to.
void ServerPurchaseShopItemNode::OnValue(const Board::Scope&, const ShopItemCombinedId& id) {
    Server::SendToServer(Protocol::C2SShopItemPurchase{.instance_id = id.InstanceId, .meta_id = id.MetaId});
}

void ServerShopItemPurchaseSuccessNode::Describe(TypeBuilder<ServerShopItemPurchaseSuccessNode>& type) {
    type.Field("Success", &ServerShopItemPurchaseSuccessNode::Success);
}

void ServerShopItemPurchaseFailedNode::Describe(TypeBuilder<ServerShopItemPurchaseFailedNode>& type) {
    type.Field("Failed", &ServerShopItemPurchaseFailedNode::Failed);
}

void ServerShopItemPurchaseFailedNode::OnMessage(const Protocol::S2CError& error) {
    using enum Protocol::ErrorCode;
    const auto reason = error.reason;
    // S2CError also carries reasons outside this list, and those must not pulse Failed. A new
    // refusal reason has to be added here to be noticed.
    if (reason == NOT_ENOUGH_GOLD || reason == UNKNOWN_SHOP_ITEM || reason == SHOP_ITEM_CAN_NOT_BE_PURCHASED ||
        reason == NOT_ENOUGH_SEEDS)
        Failed.ActivateAndDeactivateInstantGlobal();
}

} // namespace Nodes
