/*
 * Shows the shop's current offers and carries the requests to refresh them or buy one.
 */
#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/records/Rewards.h"
#include "protocol/records/Shop.h"

namespace Protocol {

struct S2CShopStatus : Record<S2CShopStatus> {
    WIRE_FIELD(0, Ref<List<Ref<ShopItemInstance>>>, items);
    WIRE_FIELD(1, int64_t, next_update);
    WIRE_FIELD(2, int32_t, update_cost);
    WIRE_FIELD(3, bool, first_purchase_bonus);
};

struct C2SShopUpdate : Record<C2SShopUpdate> {};

// Names both the offer and the item it is made from.
struct C2SShopItemPurchase : Record<C2SShopItemPurchase> {
    WIRE_FIELD(0, Required<ShopItemInstanceId>, instance_id);
    WIRE_FIELD(1, Required<ShopItemMetaId>, meta_id);
};

// Does not say which item was bought, and one purchase can grant several rewards.
struct S2CShopItemPurchaseSuccess : Record<S2CShopItemPurchaseSuccess> {
    WIRE_FIELD(0, Ref<List<Ref<ClaimedReward>>>, claimed_rewards);
};

} // namespace Protocol
