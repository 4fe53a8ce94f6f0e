/*
 * Turns the shop items that arrive on the board into outputs that other nodes can react to. Two of
 * the nodes work on the whole list, one narrowing it to a group and one testing it for a purchase
 * type; the other two take a single item and publish its terms or what a click on it does. They
 * share no state, only the cooldown test. Times are compared when a value arrives, so nothing here
 * changes by itself once a cooldown runs out.
 */
#include "meta/shop/ShopItemNodes.h"

#include "framework/utils/DateTimeUtils.h"
#include "meta/shop/ShopItemCombinedId.h"

namespace Nodes {

namespace {

// An item without a cooldown is never cooling down. With a cooldown until 1000, a server time of
// 999.5 gives true and 1000 gives false.
bool IsCoolingDown(const Protocol::ShopItemInstance& item) {
    return item.cooldown_until &&
           static_cast<double>(*item.cooldown_until) > HVUtils::DateTimeUtils::ServerUtcNowTimestamp();
}

} // namespace

void ShopItemsGroupNode::Describe(TypeBuilder<ShopItemsGroupNode>& type) {
    type.Field("Group", &ShopItemsGroupNode::Group).Required();
    type.Field("Filtered", &ShopItemsGroupNode::Filtered);
}

void ShopItemsGroupNode::OnValue(const Board::Scope& scope, const Value& items) {
    _filtered->clear();
    const auto all = items.Get<Ref<ShopItems>>();
    for (const ShopItem& item : *all)
        if (item->group == Group)
            _filtered->push_back(item);
    // The sort is stable, so items with equal order keep the sequence in which they arrived.
    std::ranges::stable_sort(*_filtered, {}, [](const ShopItem& item) { return item->order; });
    // With no match the output is switched off instead of carrying an empty list.
    Filtered.SetActive(scope, !_filtered->empty(), _filtered);
}

void ShopItemsHasItemOfTypeNode::Describe(TypeBuilder<ShopItemsHasItemOfTypeNode>& type) {
    type.Field("PurchaseType", &ShopItemsHasItemOfTypeNode::PurchaseType).Required();
    type.Field("HasItem", &ShopItemsHasItemOfTypeNode::HasItem);
}

void ShopItemsHasItemOfTypeNode::OnValue(const Board::Scope& scope, const Ref<ShopItems>& items) {
    // Both conditions must hold for the same item, so one that is cooling down does not count even
    // if its type matches. An empty list gives false.
    const auto fits = [&](const ShopItem& item) {
        return item->purchase_type == PurchaseType && !IsCoolingDown(*item);
    };
    HasItem.SetActive(scope, std::ranges::any_of(*items, fits));
}

void ShopItemNode::Describe(TypeBuilder<ShopItemNode>& type) {
    type.Field("Id", &ShopItemNode::Id);
    type.Field("MetaId", &ShopItemNode::MetaId);
    type.Field("PriceGold", &ShopItemNode::PriceGold);
    type.Field("PurchaseByRewardedAd", &ShopItemNode::PurchaseByRewardedAd);
    type.Field("Free", &ShopItemNode::Free);
    type.Field("Reward", &ShopItemNode::Reward);
    type.Field("Group", &ShopItemNode::Group);
    type.Field("AvailableUntilTime", &ShopItemNode::AvailableUntilTime);
    type.Field("DiscountPercentage", &ShopItemNode::DiscountPercentage);
    type.Field("Cooldown", &ShopItemNode::Cooldown);
}

void ShopItemNode::OnValue(const Board::Scope& scope, const ShopItem& item) {
    using enum Protocol::ShopItemPurchaseType;
    // The purchase node takes both ids as one value, so the ad and free outputs can feed it
    // directly.
    const ShopItemCombinedId id{item->meta_id, item->id};
    Id.Activate(scope, id);
    MetaId.Activate(scope, id.MetaId);
    Group.Activate(scope, item->group);
    Reward.Activate(scope, item->reward);
    // At most one of the next three is on, and an item of another purchase type turns on none of
    // them.
    PriceGold.SetActive(scope, item->purchase_type == GOLD, item->price_gold);
    PurchaseByRewardedAd.SetActive(scope, item->purchase_type == AD, id);
    Free.SetActive(scope, item->purchase_type == FREE, id);
    AvailableUntilTime.SetIfPresent(scope, item->time_limit_until);
    // Zero stands for no discount and switches the output off.
    DiscountPercentage.SetActive(scope, item->discount_percentage != 0, item->discount_percentage);
    // Depends only on the field being set, not on the clock, so a cooldown that has already passed
    // is still published.
    Cooldown.SetIfPresent(scope, item->cooldown_until);
}

void ShopItemClickBehaviorNode::Describe(TypeBuilder<ShopItemClickBehaviorNode>& type) {
    type.Field("ShowPopUp", &ShopItemClickBehaviorNode::ShowPopUp);
    type.Field("PurchaseWithoutPopUp", &ShopItemClickBehaviorNode::PurchaseWithoutPopUp);
}

void ShopItemClickBehaviorNode::OnValue(const Board::Scope& scope, const ShopItem& item) {
    using enum Protocol::ShopItemShopClickBehavior;
    if (IsCoolingDown(*item))
        return;
    // Each branch also switches off the opposite output, so a scope reused for another item does
    // not keep the earlier behavior beside the new one.
    if (item->click_behavior == OPEN_POPUP) {
        ShowPopUp.Activate(scope, item);
        PurchaseWithoutPopUp.Deactivate(scope);
    } else if (item->click_behavior == PURCHASE_IMMEDIATELY) {
        PurchaseWithoutPopUp.Activate(scope, item);
        ShowPopUp.Deactivate(scope);
    }
}

} // namespace Nodes
