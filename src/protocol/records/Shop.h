/*
 * Describes shop items twice: ShopItemMeta is the catalogue entry, and ShopItemInstance is an
 * offer made from it, linked by meta_id. The offer repeats the name, reward, price and looks, so
 * it can be shown without the catalogue. Many shared fields have different numbers in the two
 * records, so neither can be read as the other.
 */
#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/enums/Shop.h"
#include "protocol/records/Rewards.h"

namespace Protocol {

/// A text chosen by the server.
struct ServerString : Record<ServerString> {
    WIRE_FIELD(0, ServerStringType, type);
    WIRE_FIELD(1, Required<std::string>, value);
};

/// An item of the shop's catalogue.
struct ShopItemMeta : Record<ShopItemMeta> {
    WIRE_FIELD(0, Required<ShopItemMetaId>, id);
    WIRE_FIELD(1, Ref<ServerString>, name);
    WIRE_FIELD(2, Ref<ServerString>, description, .IsOptional = true);
    WIRE_FIELD(3, Ref<RewardContent>, reward);
    WIRE_FIELD(4, ShopItemGroup, group);
    WIRE_FIELD(5, int32_t, order);
    // Number 6 is skipped, and the offer has this same field under 6.
    WIRE_FIELD(7, ShopItemPurchaseType, purchase_type);
    WIRE_FIELD(8, int32_t, price_gold);
    WIRE_FIELD(9, ShopItemBehavior, behavior);
    WIRE_FIELD(10, int32_t, time_limit_seconds);
    // A plain number and thus never empty, unlike cooldown_seconds below.
    WIRE_FIELD(11, float, discount_percentage);
    WIRE_FIELD(12, ShopItemPrefab, prefab);
    WIRE_FIELD(13, ShopItemArt, art);
    WIRE_FIELD(14, std::optional<std::string>, bonus_label);
    WIRE_FIELD(15, std::optional<int32_t>, cooldown_seconds);
    WIRE_FIELD(16, ShopItemShopClickBehavior, click_behavior);
    WIRE_FIELD(17, Ref<RewardContent>, first_purchase_bonus, .IsOptional = true);
};

/// An item as the shop offers it to this player now. Times are server Unix seconds.
struct ShopItemInstance : Record<ShopItemInstance> {
    WIRE_FIELD(0, Required<ShopItemInstanceId>, id);
    WIRE_FIELD(1, Required<ShopItemMetaId>, meta_id);
    WIRE_FIELD(2, Ref<ServerString>, name);
    WIRE_FIELD(3, ShopItemGroup, group);
    WIRE_FIELD(4, Ref<RewardContent>, reward);
    WIRE_FIELD(5, int32_t, order);
    WIRE_FIELD(6, ShopItemPurchaseType, purchase_type);
    WIRE_FIELD(7, int32_t, price_gold);
    // A moment, where the catalogue gives a duration: 3600 seconds counted from 1000000 end at
    // 1003600. Empty means that the offer has no such end.
    WIRE_FIELD(9, std::optional<int64_t>, time_limit_until);
    WIRE_FIELD(10, std::optional<int64_t>, cooldown_until);
    WIRE_FIELD(11, float, discount_percentage);
    WIRE_FIELD(12, std::optional<std::string>, bonus_label);
    WIRE_FIELD(13, ShopItemPrefab, prefab);
    WIRE_FIELD(14, bool, show_new_label);
    WIRE_FIELD(15, ShopItemArt, art);
    WIRE_FIELD(16, bool, one_time_purchase);
    WIRE_FIELD(17, ShopItemShopClickBehavior, click_behavior);
    // Number 2 in the catalogue entry, but 18 here; it may be missing in both.
    WIRE_FIELD(18, Ref<ServerString>, description, .IsOptional = true);
    WIRE_FIELD(19, Ref<RewardContent>, first_purchase_bonus, .IsOptional = true);
};

} // namespace Protocol
