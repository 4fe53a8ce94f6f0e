#include "protocol/messages/Shop.h"
#include "protocol/messages/Cheats.h"
#include "support/SessionTest.h"

namespace {

using namespace Protocol;
using testing::HasSubstr;

class ShopTest : public SessionTest {
protected:
    int Gold() { return Server().Player().Profile().gold; }

    int Copies() {
        int copies = 0;
        for (const auto& card : Server().Player().Profile().cards)
            copies += card->bronze;
        return copies;
    }

    void Pick(const std::string& offer) {
        ScrollTo(offer);
        Tap(offer);
        Advance(0.4);
    }

    void AskForASilverMelon() {
        OpenTab("garden");
        Tap(Target::Text("Silver Melon", "stall"));
        Advance(0.4);
    }

    void WaitForTheLinkToReturn() {
        WaitUntilGone("tab-bar");
        WaitFor("tab-bar", 30);
        Advance(1);
    }
};

TEST_F(ShopTest, AGoldPurchaseIsConfirmedPaidAndTakenOffTheShelf) {
    StartAtMenu();
    OpenTab("shop");
    Screenshot("shop");
    Tap("specials/offer[0]");
    Advance(0.4);
    Screenshot("shop-confirm");
    Tap("purchase-popup/close");
    WaitUntilGone("purchase-popup");
    EXPECT_EQ(Gold(), 250);

    const int copies = Copies();
    Pick("duplicates/offer[0]");
    EXPECT_EQ(TextOf("purchase-popup/buy"), "50");
    Tap("purchase-popup/buy");
    TakeRewards();
    EXPECT_EQ(Gold(), 200);
    EXPECT_EQ(Copies(), copies + 5);
    EXPECT_FALSE(IsVisible("purchase-popup"));
    EXPECT_EQ(Target("duplicates/offer").Matches().Count(), 2);
    Screenshot("shop-middle");

    Pick("shop-page/refresh");
    EXPECT_EQ(Gold(), 180);
    EXPECT_EQ(Target("duplicates/offer").Matches().Count(), 3);
    ScrollTo("shop-page/seeds/offer[2]");
    Screenshot("shop-bottom");
}

TEST_F(ShopTest, ShortOfGoldThePopupSaysHowMuchAndBuysNothing) {
    StartAtMenu();
    OpenTab("shop");
    Pick("new-units/offer[0]");
    EXPECT_EQ(TextOf("shortfall"), "Gold missing: | 50");
    Tap("purchase-popup/buy");
    Advance(0.4);
    EXPECT_TRUE(IsVisible("purchase-popup"));
    Screenshot("shop-short");
    EXPECT_EQ(Gold(), 250);

    Send(C2SCheatAddGold{.amount = 50});
    EXPECT_FALSE(IsVisible("shortfall"));
    Tap("purchase-popup/buy");
    TakeRewards();
    EXPECT_EQ(Gold(), 0);
}

TEST_F(ShopTest, AnOfferShowsWhateverItHoldsAndRefusesOnTheSpot) {
    StartAtMenu();
    OpenTab("shop");
    const auto item = ShopItemInstance::WithEmptyLists();
    item->id = ShopItemInstanceId(1);
    item->meta_id = ShopItemMetaId(1);
    item->name = MakeRef<ServerString>(
        ServerString{.type = ServerStringType::SERVER_LOCALIZED, .value = std::string("<b>Odds")});
    item->group = ShopItemGroup::SPECIAL;
    item->prefab = ShopItemPrefab::SPECIAL_STARTER_PACK;
    item->art = ShopItemArt::SPECIAL_STARTER_PACK;
    item->purchase_type = ShopItemPurchaseType::GOLD;
    item->price_gold = 251;
    item->reward = RewardContent::WithEmptyLists();
    item->reward->team_tokens = 30;
    *item->reward->titles = {TitleMetaId(3)};
    *item->reward->unit_cosmetics = {UnitCosmeticId(1)};
    Receive(S2CShopStatus{.items = Standin::Shared(List<Ref<ShopItemInstance>>{item})});
    EXPECT_EQ(TextOf("specials/offer"), "Weed Whacker | 30 | <b>Odds | 251");

    Pick("specials/offer");
    EXPECT_EQ(TextOf("toast"), "Not enough gold");
    Screenshot("shop-odds");
}

TEST_F(ShopTest, AFreeGiftComesBackAfterItsCooldown) {
    StartAtMenu();
    EXPECT_TRUE(IsVisible("tab-bar/shop/badge"));
    OpenTab("shop");
    Pick("shop-page/gold/offer[0]");
    TakeRewards();
    EXPECT_EQ(Gold(), 300);
    EXPECT_FALSE(IsVisible("tab-bar/shop/badge"));
    Pick("shop-page/gold/offer[0]");
    EXPECT_TRUE(IsVisible("shop-page/gold/offer[0]/cooldown"));
    EXPECT_EQ(Gold(), 300);
    Screenshot("shop-cooldown");

    TestClock.Advance(4 * 3600);
    WaitFor("tab-bar/shop/badge");
    Pick("shop-page/gold/offer[0]");
    EXPECT_EQ(Gold(), 350);
}

TEST_F(ShopTest, CountdownsWriteTheSameLettersInRussian) {
    Options.Settings.Locale = "ru";
    StartAtMenu();
    OpenTab("shop");
    Pick("shop-page/gold/offer[0]");
    TakeRewards();
    const std::pair<const char*, const char*> countdowns[] = {{"specials/offer[0]/time-left", "2d 23h 59m"},
                                                              {"gold/offer[0]/cooldown", "4h 00m"},
                                                              {"top-bar/countdown", "9m"}};
    for (const auto& [path, text] : countdowns)
        EXPECT_EQ(TextOf(path), text) << path;
    Screenshot("shop-ru-countdowns");
}

TEST_F(ShopTest, ARequestSentTwiceBuysOnce) {
    StartAtMenu();
    Ref<ShopItemInstance> seed;
    Network::Connection::Instance()->MessageHandler.S2CShopStatus.Subscribe([&seed](const Ref<S2CShopStatus>& status) {
        seed = Standin::FindBy(status->items, &ShopItemInstance::group, ShopItemGroup::RESOURCES_SEEDS);
    });
    Send(C2SShopUpdate{});
    const C2SShopItemPurchase request{.instance_id = seed->id, .meta_id = seed->meta_id};
    const int gold = Gold();
    Send(request);
    Send(request);
    EXPECT_EQ(Gold(), gold - seed->price_gold);
    EXPECT_EQ(TextOf("toast"), "That offer is gone");
    EXPECT_TRUE(Logged.Take("UNKNOWN_SHOP_ITEM"));
    Stop();
}

TEST_F(ShopTest, ALinkCutBeforeThePurchaseIsAnsweredKeepsWhatWasPaidFor) {
    StartAtMenu();
    const int copies = Copies();
    AskForASilverMelon();
    Server().Rigging().Delay = 5;
    Tap("purchase-popup/buy");
    WaitUntil([&] { return Gold() == 130; });
    const int copiesBought = Copies();
    EXPECT_GE(copiesBought, copies + 6);
    Server().Rigging().Delay = 0;
    Server().CutLinks();

    WaitForTheLinkToReturn();
    EXPECT_THAT(TextOf("top-bar"), HasSubstr("130"));
    EXPECT_EQ(Copies(), copiesBought);
    EXPECT_FALSE(IsVisible("purchase-popup"));
}

TEST_F(ShopTest, ALinkCutDuringTheRevealResumesItAndGrantsOnce) {
    StartAtMenu();
    AskForASilverMelon();
    Tap("purchase-popup/buy");
    Advance(1);
    Tap("reward-page");
    EXPECT_EQ(TextOf("lootbox/name"), "Big Melon");
    const int copies = Copies();
    Server().CutLinks();

    WaitForTheLinkToReturn();
    EXPECT_EQ(TextOf("lootbox/name"), "Big Melon");
    Screenshot("melon-resumed");
    TakeRewards();
    EXPECT_EQ(Gold(), 130);
    EXPECT_EQ(Copies(), copies);
}

TEST_F(ShopTest, BothTabsHaveAnEmptyState) {
    StartAtMenu();
    OpenTab("garden");
    Advance(4);
    EXPECT_THAT(TextOf("garden-page/sign"), HasSubstr("A ranked match grows a melon"));
    Screenshot("garden");
    Receive(*S2CShopStatus::WithEmptyLists());
    EXPECT_EQ(TextOf("stall"), "Nothing is for sale today");
    Screenshot("garden-empty");
    OpenTab("shop");
    EXPECT_EQ(TextOf("shop-page"), "The shelves are empty. Come back soon!");
}

TEST_F(ShopTest, ReadsWellInRussianOnAWideAndOnATallScreen) {
    Options.Settings.Locale = "ru";
    StartAtMenu();
    for (const auto& [size, name] : {std::pair{Vec2Int(720, 960), "wide"}, {Vec2Int(432, 1008), "tall"}}) {
        Resize(size);
        OpenTab("shop");
        Screenshot(Format("shop-ru-{}", name));
        OpenTab("garden");
        Screenshot(Format("garden-ru-{}", name));
        Tap(Target::Text("Серебряный арбуз", "stall"));
        Tap("purchase-popup/buy");
        Advance(1.5);
        EXPECT_THAT(TextOf("reward-page"), HasSubstr("полить"));
        Screenshot(Format("melon-ru-{}", name));
        TakeRewards();
    }
}

} // namespace
