/*
 * Passes shop items through the nodes that filter, price and describe them. Item builds them with
 * fixed ids, so a purchase output always reads 12:345, the meta id followed by the instance id.
 */
#include "CardsFixture.h"
#include "meta/shop/ShopItemNodes.h"

namespace {

using Protocol::ShopItemGroup, Protocol::ShopItemInstance;
using testing::AllOf, testing::ElementsAre, testing::HasSubstr;

class ShopNodesTest : public CardsFixture {
protected:
    // The item is taken by value, so the ids are written into a copy and the caller only names the
    // fields that matter to it.
    static ShopItem Item(ShopItemInstance item) {
        item.id = Protocol::ShopItemInstanceId(345);
        item.meta_id = Protocol::ShopItemMetaId(12);
        return MakeRef<ShopItemInstance>(item);
    }

    static Ref<Protocol::ServerString> Text(Protocol::ServerStringType type, std::string value) {
        return MakeRef<Protocol::ServerString>(Protocol::ServerString{.type = type, .value = value});
    }
};

TEST_F(ShopNodesTest, AGroupKeepsItsOwnItemsInOrder) {
    StartProbed("{ type: ShopItemsGroupNode, Group: GARDEN }");
    const auto items = MakeRef<ShopItems>(ShopItems{Item({.group = ShopItemGroup::SPECIAL})});
    EXPECT_EQ(On("node", items), "Filtered-");
    // Added as 3, 1, 2, the items sit at indices 1, 2 and 3. Sorted by order they are therefore
    // read back as 2, 3, 1.
    for (const int order : {3, 1, 2})
        items->push_back(Item({.group = ShopItemGroup::GARDEN, .order = order}));
    On("node", items);
    EXPECT_THAT(*Probed("Filtered").Get<Ref<ShopItems>>(), ElementsAre((*items)[2], (*items)[3], (*items)[1]));
    // This node throws on a wrong type, unlike the appearance node, which logs it and goes on.
    EXPECT_THROW(On("node", 1), CastError);
}

TEST_F(ShopNodesTest, AnItemHasExactlyOneKindOfPrice) {
    StartProbed("{ type: ShopItemNode }");
    using enum Protocol::ShopItemPurchaseType;
    // The purchase type decides and not the price: a free item with a price of 5 shows no gold.
    EXPECT_THAT(
        On("node", Item({.purchase_type = FREE, .price_gold = 5})),
        HasSubstr("PriceGold- PurchaseByRewardedAd- Free=12:345 AvailableUntilTime- DiscountPercentage- Cooldown-"));
    EXPECT_THAT(On("node", Item({.purchase_type = AD})), HasSubstr("PriceGold- PurchaseByRewardedAd=12:345 Free-"));
    EXPECT_THAT(On("node", Item({.purchase_type = GOLD, .price_gold = 5})),
                HasSubstr("PriceGold=5 PurchaseByRewardedAd- Free-"));
    EXPECT_ANY_THROW(On("node"));
    // The node fails before it fires anything, so no half-updated price is left behind.
    EXPECT_EQ(Trace(), "");
}

TEST_F(ShopNodesTest, TheServersOwnTextIsPassedOnAsItStands) {
    StartProbed("{ type: ShopItemAppearanceNode, AppearanceSettings: {} }");
    // The slash makes the text look like a string table key such as Melons/basic. It must still
    // come out as the server name and not be looked up.
    const auto item = Item({.name = Text(Protocol::ServerStringType::SERVER_LOCALIZED, "Half/price"),
                            .art = Protocol::ShopItemArt::GOLD_6});
    EXPECT_THAT(
        On("node", item),
        AllOf(HasSubstr("LocalizedName- ServerName=Half/price LocalizedDescription- ServerDescription- Prefab-"),
              HasSubstr("IsPopular- IsBestValue+")));
    EXPECT_EQ(On("node", 1), "");
    EXPECT_EQ(Logged.Take("node activated with different arg type"), 1);
}

} // namespace
