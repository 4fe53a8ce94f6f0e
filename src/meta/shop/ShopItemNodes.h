#pragma once

#include "board/NodeBases.h"
#include "protocol/enums/Shop.h"
#include "protocol/records/Shop.h"

using ShopItem = Ref<Protocol::ShopItemInstance>;
using ShopItems = List<ShopItem>;

namespace Nodes {

/// The items of one group, in the server's order. Every activation refills the same list.
class ShopItemsGroupNode final : public Board::ValueNode<Value> {
public:
    static void Describe(TypeBuilder<ShopItemsGroupNode>& type);

    Protocol::ShopItemGroup Group{};

    Board::Output Filtered;

private:
    void OnValue(const Board::Scope& scope, const Value& items) override;

    Ref<ShopItems> _filtered = MakeRef<ShopItems>();
};

/// Whether an item with this kind of price can be bought right now.
class ShopItemsHasItemOfTypeNode final : public Board::ValueNode<Ref<ShopItems>> {
public:
    static void Describe(TypeBuilder<ShopItemsHasItemOfTypeNode>& type);

    Protocol::ShopItemPurchaseType PurchaseType{};

    Board::Output HasItem;

private:
    void OnValue(const Board::Scope& scope, const Ref<ShopItems>& items) override;
};

/// The terms of an offer.
class ShopItemNode final : public Board::ValueNode<ShopItem> {
public:
    static void Describe(TypeBuilder<ShopItemNode>& type);

    /// A `ShopItemCombinedId`, as are `PurchaseByRewardedAd` and `Free`.
    Board::Output Id;
    Board::Output MetaId;
    Board::Output PriceGold;
    Board::Output PurchaseByRewardedAd;
    Board::Output Free;
    Board::Output Reward;
    Board::Output Group;
    Board::Output AvailableUntilTime;
    Board::Output DiscountPercentage;
    Board::Output Cooldown;

private:
    void OnValue(const Board::Scope& scope, const ShopItem& item) override;
};

/// Where a click on an item leads. An item that is cooling down takes none.
class ShopItemClickBehaviorNode final : public Board::ValueNode<ShopItem, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<ShopItemClickBehaviorNode>& type);

    Board::Output ShowPopUp;
    Board::Output PurchaseWithoutPopUp;

private:
    void OnValue(const Board::Scope& scope, const ShopItem& item) override;
};

} // namespace Nodes
