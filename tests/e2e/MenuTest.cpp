/*
 * Plays through the menu of the running game against a test server: tabs, side buttons, deep
 * links, gold, seeds, renaming, promo codes and language. A test starts by bringing the menu up,
 * then taps, types or sends a message, and reads the result from visible texts, the top screen and
 * the log. Expected errors are taken from the log with their exact count, so an extra or missing
 * line fails the test. The fixture holds the few steps that several tests share.
 */
#include "base/Utf8.h"
#include "engine/os/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInput.h"
#include "protocol/messages/Cheats.h"
#include "protocol/messages/Errors.h"
#include "protocol/messages/Profile.h"
#include "support/DebugActions.h"
#include "support/SessionTest.h"

#include <gmock/gmock.h>

namespace {

class MenuTest : public SessionTest {
protected:
    std::string Gold() { return TextOf("top-bar/gold"); }

    // The frames after the action give the request time to reach the server and the answer time to
    // come back, so that callers can check the result directly.
    void Cheat(std::string_view path) {
        RunDebugAction(path);
        Step(RoundTripFrames);
    }

    // The field is emptied first because it may hold the present name or an entry that was just
    // refused, and the typed text must stand alone.
    void Enter(const std::string& text) {
        Find<Engine::TextInput>("popup/field")->SetText("");
        Tap("popup/field");
        Type(text);
        Tap("popup/submit");
    }
};

TEST_F(MenuTest, TabsReplaceEachOtherAndBackReturnsToTheLast) {
    StartAtMenu();
    EXPECT_EQ(TopScreen(), "HomeScreen");
    Screenshot("menu");
    // The cards come last on purpose: the way back from the profile below must lead to the last
    // tab opened, not to the home screen.
    for (const auto& [tab, screen] : {std::pair{"shop", "ShopScreen"},
                                      {"garden", "GardenScreen"},
                                      {"league", "LeagueScreen"},
                                      {"home", "HomeScreen"},
                                      {"cards", "CollectionScreen"}}) {
        OpenTab(tab);
        EXPECT_EQ(TopScreen(), screen);
    }
    Screenshot("menu-tab");

    Tap("top-bar/profile");
    WaitForScreen("ProfileScreen");
    Tap("profile-page/back");
    WaitForScreen("CollectionScreen");
}

TEST_F(MenuTest, TheHomeScreensSideButtonsStayOnTheScreenAndClearOfTheLogoOnEveryShape) {
    const auto rectOf = [](const Transform& transform) {
        return Engine::RectTransform::From(const_cast<Transform&>(transform))->WorldRect();
    };
    // The shapes are grouped by locale because the menu is started again only when the locale
    // differs from the one before.
    for (const auto& [locale, size] : {std::pair{"en", Vec2Int(540, 960)},
                                       {"en", {720, 960}},
                                       {"en", {480, 1120}},
                                       {"ru", {540, 960}},
                                       {"ru", {720, 960}},
                                       {"ru", {480, 1120}}}) {
        if (Options.Settings.Locale != locale) {
            Options.Settings.Locale = locale;
            StartAtMenu();
            Send(Protocol::C2SCheatAddCrowns{.delta = 5500}); // every side button is unlocked, and most have a badge
            Step(RoundTripFrames);
        }
        Resize(size);
        Advance(0.5);
        Screenshot(Format("home-{}x{}-{}", size.x, size.y, locale));
        const Rect screen = rectOf(FindObject("home-page")->GetTransform());
        const Rect logo = rectOf(FindObject("home-page/logo")->GetTransform());
        List<std::pair<std::string, Rect>> parts;
        for (const std::string column : {"left", "right"}) {
            const Transform& buttons = FindObject("home-page/" + column)->GetTransform();
            for (int i = 0; i < buttons.ChildCount(); ++i) {
                const Transform& button = buttons.GetChild(i);
                // Hidden buttons are left out, and so is a part that a button lacks or does not
                // show, such as a badge with nothing to tell.
                if (!button.GetGameObject().IsActiveInHierarchy())
                    continue;
                for (const std::string part : {"icon", "label", "badge"})
                    if (const auto child = button.Find(part); child && child->GetGameObject().IsActiveInHierarchy())
                        parts.emplace_back(button.GetGameObject().Name() + "/" + part, rectOf(*child));
            }
        }
        // Without this check the loop below would pass on an empty list, for instance after the
        // columns were renamed.
        ASSERT_GE(parts.Count(), 12) << "six buttons at least, each with an icon and a caption";
        for (const auto& [name, rect] : parts) {
            // The far corner is drawn in by one unit, so a part that ends exactly on the edge of
            // the screen still counts as inside.
            EXPECT_TRUE(screen.Contains(rect.Min) && screen.Contains(rect.Max() - Vec2(1)))
                << locale << " " << size.x << ": " << name;
            EXPECT_FALSE(rect.Overlaps(logo))
                << locale << " " << size.x << "x" << size.y << ": " << name << " and the logo";
        }
    }
}

TEST_F(MenuTest, ADeepLinkIsFollowedOnceTheMenuIsThere) {
    // The link is set before the start, when no menu exists to follow it. The stray "a" shows that
    // other parameters are passed over.
    Options.Settings.DeepLink = "tarnwick://app?a&screen=Shop";
    StartAtMenu();
    EXPECT_EQ(TopScreen(), "ShopScreen");

    // Only the game's own scheme and host are followed.
    for (const char* foreign : {"http://example.com/?screen=settings", "tarnwick://other?screen=settings"}) {
        // The first link has another scheme, the second only another host. Both name the settings,
        // so following either would change the top screen.
        Engine::Platform::ActivateDeepLink(foreign);
        Step(2);
        EXPECT_EQ(TopScreen(), "ShopScreen") << foreign;
    }
    EXPECT_EQ(Logged.Take("is not a link to tarnwick://app"), 2);
    // A link of the right form with an unknown screen still leaves the shop: it ends on the home
    // screen and logs one line.
    Engine::Platform::ActivateDeepLink("tarnwick://app?screen=nowhere");
    Step(2);
    EXPECT_EQ(TopScreen(), "HomeScreen");
    EXPECT_EQ(Logged.Take("No screen is called 'nowhere'"), 1);
    // A link is outside text: the log quotes a short piece of it, as valid text.
    const std::string longScreen(100000, 'a');
    // The bytes ff and fe can't occur in UTF-8, so each is logged as one replacement character.
    // The long names have 100000 letters, yet the whole message must stay under 200 bytes.
    for (const std::string& hostile :
         {std::string("tarnwick://app?screen=%ff%fe"), "tarnwick://app?screen=" + longScreen,
          "tarnwick://other?screen=" + longScreen}) {
        Engine::Platform::ActivateDeepLink(hostile);
        Step(2);
        ASSERT_FALSE(Logged.Entries().empty());
        const std::string& said = Logged.Entries().back().Message;
        EXPECT_LT(said.size(), 200u) << said.substr(0, 200);
        EXPECT_TRUE(IsValidUtf8(said)) << said;
    }
    EXPECT_EQ(Logged.Take("No screen is called '\uFFFD\uFFFD'"), 1);
    EXPECT_EQ(Logged.Take("No screen is called 'aaaa"), 1);
    EXPECT_EQ(Logged.Take("is not a link to tarnwick://app"), 1);
    Engine::Platform::ActivateDeepLink("tarnwick://app?screen=settings");
    EXPECT_EQ(TopScreen(), "SettingsScreen");

    // Losing the connection leads through the title to a new menu. The link from the start named
    // the shop, so the home screen here proves that it is not followed twice.
    Server().CutLinks();
    WaitForScreen("TitleScreen");
    WaitFor("tab-bar");
    EXPECT_EQ(TopScreen(), "HomeScreen");
}

TEST_F(MenuTest, AGainFliesToTheCounterAndALossShowsAtOnce) {
    StartAtMenu();
    EXPECT_EQ(Gold(), "250");

    Cheat("Cheats/Gold/+1000");
    // The gain is already known, but the counter keeps the old sum until the coins arrive.
    EXPECT_EQ(Gold(), "250");
    Advance(0.4);
    EXPECT_TRUE(IsVisible("canvas/coin"));
    Screenshot("gold-flying");
    WaitUntil([&] { return Gold() == "1 250"; }, 2);

    // The loss comes while the coins of the gain are still flying. The counter jumps to 1250 + 100
    // - 1000 = 350, and the coins that land later must not add their 100 again.
    Send(Protocol::C2SCheatAddGold{.amount = 100});
    Advance(0.3);
    Send(Protocol::C2SCheatAddGold{.amount = -1000});
    EXPECT_EQ(Gold(), "350");
    Advance(3);
    EXPECT_EQ(Gold(), "350");
    EXPECT_FALSE(IsVisible("canvas/coin"));

    // The coins fly on a screen of their own, whose row repeats the bar's to land them on its gold icon.
    for (const Vec2Int size : {Vec2Int(540, 960), Vec2Int(480, 1120), Vec2Int(720, 960), Vec2Int(1280, 960)}) {
        Resize(size);
        const Rect icon = Find<Engine::RectTransform>("top-bar/gold/icon")->WorldRect();
        const Rect spot = Find<Engine::RectTransform>("coin-flight/gold/icon")->WorldRect();
        EXPECT_LT(glm::distance(spot.Center(), icon.Center()), 1) << size.x << "x" << size.y;
    }
}

TEST_F(MenuTest, SeedsCountDownUntilTheStockIsFull) {
    StartAtMenu();
    EXPECT_EQ(TextOf("seeds/stock"), "3 | /5");
    // The stock was stamped when the profile was made, a few frames before the menu shows it.
    EXPECT_THAT(TextOf("seeds/countdown"), testing::AnyOf("10m", "9m"));

    // This is ten seconds short of ten minutes. The rest passes within the wait, which allows 15
    // seconds.
    TestClock.Advance(590);
    WaitUntil([&] { return TextOf("seeds/stock") == "4 | /5"; }, 15);
    // The fifth seed fills the stock, and a full stock has nothing to count down to.
    Send(Protocol::C2SCheatAddSeeds{.amount = 1});
    WaitUntilGone("seeds/countdown");
}

TEST_F(MenuTest, ARefusedNameIsExplainedAndAnAcceptedOneKept) {
    StartAtMenu();
    Tap("top-bar/settings");
    Tap("settings/rename");
    EXPECT_EQ(TextOf("popup/field"), TextOf("top-bar/name"));

    // One letter is below the minimum of three. The popup stays open with the reason, so the next
    // entry goes into the same field.
    Enter("x");
    WaitFor("popup/refusal");
    EXPECT_EQ(Logged.Take("INVALID_NAME"), 1);
    EXPECT_THAT(TextOf("popup/refusal"), testing::HasSubstr("3 to 16 characters, without < or >"))
        << "the server's rule";
    Advance(0.3);
    Screenshot("rename-refused");

    // The braces look like a placeholder of a format string. The name must come through every text
    // as it was typed.
    Enter("Fern {0}");
    WaitForScreen("HomeScreen");
    EXPECT_EQ(TextOf("toast"), "Name saved");
    Advance(0.4);
    Screenshot("renamed");
    WaitUntilGone("toast");

    StartAtMenu();
    EXPECT_EQ(TextOf("top-bar/name"), "Fern {0}");
}

TEST_F(MenuTest, APromoCodeWorksOnce) {
    StartAtMenu();
    Tap("top-bar/settings");
    Tap("settings/promo");
    WaitFor("popup/field");
    Type("NONSENSE"); // The keyboard alone will do.
    HitKey(Engine::Key::Return);
    WaitFor("popup/refusal");
    EXPECT_EQ(Logged.Take("INVALID_PROMOCODE"), 1);

    Enter("WELCOME");
    WaitUntilGone("popup/field");
    // The popup has closed, so the second use goes straight to the server, which refuses it with
    // the same error as an unknown code.
    Send(Protocol::C2SActivatePromocode{.promocode = Protocol::PromocodeId("WELCOME")});
    EXPECT_EQ(Logged.Take("INVALID_PROMOCODE"), 1);
}

TEST_F(MenuTest, TheLanguageChangesAtOnceAndIsRemembered) {
    StartAtMenu();
    Tap("top-bar/settings");
    Advance(0.5);
    Screenshot("menu-settings");
    Tap("settings/russian");
    EXPECT_EQ(TextOf("settings/title"), "Настройки");
    EXPECT_EQ(TextOf("tab-bar/shop/label"), "Магазин");
    Advance(0.5);
    Screenshot("menu-settings-ru");

    // After a new start, an error from the server is shown in Russian although nobody chose the
    // language again.
    StartAtMenu();
    Receive(Protocol::S2CError{.reason = Protocol::ErrorCode::NOT_ENOUGH_GOLD});
    EXPECT_EQ(TextOf("toast"), "Не хватает золота");
    EXPECT_EQ(Logged.Take("NOT_ENOUGH_GOLD"), 1);
}

} // namespace
