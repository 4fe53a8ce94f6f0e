/*
 * Buys and fails to buy things in the shop and the garden, and checks the server's gold and cards
 * against what the screen shows. Most tests begin with the starting 250 gold, and their sums rest
 * on it. Balances are set by cheats, shelves can be replaced by a message handed straight to the
 * game, and the server's rigging delays answers while CutLinks breaks the connection. Counts taken
 * before a step are compared with those after it, so that nothing is paid or granted twice.
 */
#include "protocol/messages/Shop.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/utils/SimpleButton.h"
#include "protocol/messages/Cheats.h"
#include "support/SessionTest.h"

#include <algorithm>

namespace {

using namespace Protocol;
using testing::HasSubstr;
using testing::MatchesRegex;

class ShopTest : public SessionTest {
protected:
    int Gold() { return Server().Player().Profile().gold; }

    // Adds up the bronze copies over all cards, so a purchase can be measured without knowing
    // which cards it gave.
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

    // Sends the difference from the current balance, which is negative when gold has to go: from
    // 250 to 0 it sends -250.
    void SetGold(int gold) { Send(C2SCheatAddGold{.amount = gold - Gold()}); }

    // Counts the request's lines in the log. Callers take the number before a tap and compare it
    // afterwards, as earlier requests stay counted.
    int Sent(std::string_view request) { return Logged.Count(Format(">>> <b>{}</b>", request)); }

    // The name of the sprite tells how a plate looks; "button-grey" is the disabled look.
    std::string Look(const std::string& plate) { return Find<Engine::Image>(plate)->GetSprite()->Name(); }

    // Waits first for the tab bar to go. Otherwise the bar of the old link, still on screen, would
    // end the second wait at once.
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
    // The offer costs 50 and holds five copies, so gold goes from 250 to 200.
    EXPECT_EQ(Copies(), copies + 5);
    EXPECT_FALSE(IsVisible("purchase-popup"));
    EXPECT_EQ(Target("duplicates/offer").Matches().Count(), 2);
    Screenshot("shop-middle");

    // A refresh costs 20, which leaves 180, and fills the sold place again, so two offers become
    // three.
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
    // The unit costs 300 and the player has 250.
    EXPECT_EQ(TextOf("shortfall"), "Gold missing: | 50");
    Tap("purchase-popup/buy");
    Advance(0.4);
    EXPECT_TRUE(IsVisible("purchase-popup"));
    Screenshot("shop-short");
    EXPECT_EQ(Gold(), 250);

    // The balance grows while the popup is open, which must drop the shortfall and let the same
    // button buy. Exactly 300 is enough, and 0 remains.
    Send(C2SCheatAddGold{.amount = 50});
    EXPECT_FALSE(IsVisible("shortfall"));
    Tap("purchase-popup/buy");
    TakeRewards();
    EXPECT_EQ(Gold(), 0);
}

// Each thing that costs gold, at a balance just short of it and then at one that pays for it. `plate` shows the look,
// `pulse` (where there is one) swells while it can be bought, and `button` is what a tap on it tries.
TEST_F(ShopTest, WhatCostsMoreGoldThanThePlayerHasLooksAndActsDisabled) {
    // Empty strings switch parts off: without `open` no popup is opened first, without `pulse` no
    // animation is checked, and without `button` nothing is tapped.
    struct Case {
        const char* tab;
        std::string open, plate, pulse, button;
        const char* request;
        int price;
    };
    const Case cases[] = {
        {"shop", "", "specials/offer[1]/price/gold", "specials/offer[1]/price", "", "", 2000},
        {"shop", "specials/offer[1]", "purchase-popup/buy/price/gold", "", "purchase-popup/buy",
         "C2S_SHOP_ITEM_PURCHASE", 2000},
        {"shop", "", "cosmetics/offer[2]/price/gold", "", "", "", 250},
        {"shop", "seeds/offer[0]", "purchase-popup/buy/price/gold", "", "purchase-popup/buy", "C2S_SHOP_ITEM_PURCHASE",
         40},
        {"garden", "", "stall/offer[3]/price/gold", "", "", "", 120},
        {"shop", "", "shop-page/refresh", "", "shop-page/refresh", "C2S_SHOP_UPDATE", 20},
    };
    // Whether the thing looks and acts as it should when the player can or cannot pay; a tap sends at most once.
    const auto expect = [&](const Case& c, bool canPay) {
        // Compared as two truths, so a grey plate fails when the player can pay, and a coloured
        // one when they cannot.
        EXPECT_EQ(Look(c.plate) != "button-grey", canPay);
        if (!c.pulse.empty()) {
            EXPECT_EQ(Find<Engine::Animator>(c.pulse)->IsEnabled(), canPay);
        }
        if (!c.button.empty()) {
            EXPECT_EQ(Find<HVUtils::SimpleButton>(c.button)->IsInteractable, canPay);
            const int sent = Sent(c.request);
            Tap(c.button);
            Advance(0.4);
            // One more request if the player can pay and none if not, so a tap on the disabled
            // button must not reach the server.
            EXPECT_EQ(Sent(c.request), sent + (canPay ? 1 : 0));
        }
    };
    StartAtMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plate);
        // One gold short, the closest balance that must still be refused. For the price of 2000
        // this is 1999.
        SetGold(c.price - 1);
        OpenTab(c.tab);
        if (!c.open.empty())
            Pick(c.open);
        else if (c.tab == std::string("shop"))
            ScrollTo(c.plate);
        expect(c, false);
        // The path becomes part of the picture's name, where a slash would be read as a folder.
        std::string shot = c.plate;
        std::replace(shot.begin(), shot.end(), '/', '-');
        Screenshot("short-" + shot);

        // Adds the one missing gold with the screen left as it is, so the look has to follow the
        // balance without being opened again.
        SetGold(c.price);
        expect(c, true);
        // A purchase in a popup ends with rewards, which must be taken before the next case. The
        // refresh has a button but no popup, so it needs nothing here.
        if (!c.button.empty() && !c.open.empty())
            TakeRewards();
        else if (!c.open.empty())
            Tap("purchase-popup/close");
    }
}

TEST_F(ShopTest, ShortOfGoldTheShopAndThePopupShowItInBothLanguages) {
    for (const char* locale : {"en", "ru"}) {
        Options.Settings.Locale = locale;
        StartAtMenu();
        SetGold(0);
        for (const Vec2Int size : {Vec2Int(720, 960), Vec2Int(480, 1120)}) {
            SCOPED_TRACE(Format("{} {}x{}", locale, size.x, size.y));
            Resize(size);
            OpenTab("shop");
            Screenshot(Format("short-shop-{}-{}x{}", locale, size.x, size.y));
            ScrollTo("shop-page/refresh");
            Screenshot(Format("short-refresh-{}-{}x{}", locale, size.x, size.y));
            Pick("specials/offer[1]");
            EXPECT_EQ(Look("purchase-popup/buy/price/gold"), "button-grey");
            Screenshot(Format("short-popup-{}-{}x{}", locale, size.x, size.y));
            Tap("purchase-popup/close");
            WaitUntilGone("purchase-popup");
            OpenTab("garden");
            Screenshot(Format("short-garden-{}-{}x{}", locale, size.x, size.y));
        }
    }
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
    // One more than the starting 250, so the offer is just out of reach.
    item->price_gold = 251;
    item->reward = RewardContent::WithEmptyLists();
    item->reward->team_tokens = 30;
    *item->reward->titles = {TitleMetaId(3)};
    *item->reward->unit_cosmetics = {UnitCosmeticId(1)};
    // Hands the made-up offer to the game as the shop's whole content, which is why the path below
    // needs no index.
    Receive(S2CShopStatus{.items = Standin::Shared(List<Ref<ShopItemInstance>>{item})});
    // The name keeps its "<b>" as plain letters, so a name sent by the server is not read as
    // markup.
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
    // A second tap during the cooldown shows the countdown and gives nothing, so the 300 stays.
    Pick("shop-page/gold/offer[0]");
    EXPECT_TRUE(IsVisible("shop-page/gold/offer[0]/cooldown"));
    EXPECT_EQ(Gold(), 300);
    Screenshot("shop-cooldown");

    // Four hours on the test's clock end the cooldown without playing them out. The gift's 50 then
    // comes a second time: 300 becomes 350.
    TestClock.Advance(4 * 3600);
    WaitFor("tab-bar/shop/badge");
    Pick("shop-page/gold/offer[0]");
    EXPECT_EQ(Gold(), 350);
}

TEST_F(ShopTest, CountdownsWriteTheSameLettersInRussian) {
    Options.Settings.Locale = "ru";
    StartAtMenu();
    OpenTab("shop");
    // Taking the gift starts the cooldown that the second pattern reads.
    Pick("shop-page/gold/offer[0]");
    TakeRewards();
    // A slow frame may have taken the minute that was about to turn: the letters are what counts here.
    const std::pair<const char*, const char*> countdowns[] = {{"specials/offer[0]/time-left", "2d 23h [0-9]{2}m"},
                                                              {"gold/offer[0]/cooldown", "[34]h [0-9]{2}m"},
                                                              {"top-bar/countdown", "[0-9]m"}};
    // MatchesRegex has to fit the whole text, so a translated unit or an extra word fails.
    for (const auto& [path, text] : countdowns)
        EXPECT_THAT(TextOf(path), MatchesRegex(text)) << path;
    Screenshot("shop-ru-countdowns");
}

TEST_F(ShopTest, ARequestSentTwiceBuysOnce) {
    StartAtMenu();
    Ref<ShopItemInstance> seed;
    // Subscribed before the update is requested, since the answer fills `seed` and the request
    // below reads its ids.
    Network::Connection::Instance()->MessageHandler.S2CShopStatus.Subscribe([&seed](const Ref<S2CShopStatus>& status) {
        seed = Standin::FindBy(status->items, &ShopItemInstance::group, ShopItemGroup::RESOURCES_SEEDS);
    });
    Send(C2SShopUpdate{});
    const C2SShopItemPurchase request{.instance_id = seed->id, .meta_id = seed->meta_id};
    // Read after the update, so that a charge for it is not taken for part of the seed's price.
    const int gold = Gold();
    Send(request);
    Send(request);
    EXPECT_EQ(Gold(), gold - seed->price_gold);
    EXPECT_EQ(TextOf("toast"), "That offer is gone");
    EXPECT_TRUE(Logged.Take("UNKNOWN_SHOP_ITEM"));
    // The subscription holds a reference to the local `seed`, so the game is stopped before that
    // goes out of scope.
    Stop();
}

TEST_F(ShopTest, ALinkCutBeforeThePurchaseIsAnsweredKeepsWhatWasPaidFor) {
    StartAtMenu();
    const int copies = Copies();
    AskForASilverMelon();
    // The delay leaves a gap in which the server has taken the gold but the game has not heard of
    // it. The link is cut in that gap.
    Server().Rigging().Delay = 5;
    Tap("purchase-popup/buy");
    // The melon costs 120, so 130 of the 250 shows that the server has carried out the purchase.
    WaitUntil([&] { return Gold() == 130; });
    const int copiesBought = Copies();
    EXPECT_GE(copiesBought, copies + 6);
    Server().Rigging().Delay = 0;
    Server().CutLinks();

    WaitForTheLinkToReturn();
    EXPECT_THAT(TextOf("top-bar"), HasSubstr("130"));
    // The same number as before the cut: what was bought is kept and not granted again on return.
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
    // Counted once the reveal is under way, when the server has already granted the cards.
    // Resuming and finishing the reveal must therefore leave the number as it is.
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
    // Empty lists rather than absent ones, so both tabs have a valid status with nothing to show.
    Receive(*S2CShopStatus::WithEmptyLists());
    EXPECT_EQ(TextOf("stall"), "Nothing is for sale today");
    Screenshot("garden-empty");
    OpenTab("shop");
    EXPECT_EQ(TextOf("shop-page"), "The shelves are empty. Come back soon!");
}

TEST_F(ShopTest, ReadsWellInRussianOnAWideAndOnATallScreen) {
    Options.Settings.Locale = "ru";
    StartAtMenu();
    // Each size buys a melon for 120, so the starting gold goes from 250 to 130 and then to 10. A
    // third size would need more gold first.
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
