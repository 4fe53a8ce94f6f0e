/*
 * Opens every entry of one table of named cases in the running game, first in English and then in
 * Russian, and judges the texts that are then on the screen. FitTest holds the table and the
 * checks; its parameter is just a name, by which the test body finds the case again, starts the
 * game, runs the case's Open and hands over to ExpectReadable. The settings for locale and state
 * folder are shared with the game and have to be set before it starts. FitCoverageTest reads the
 * same table against the game's data, so that a screen added there without a case is reported. Two
 * smaller suites look at the text tables and at the width of tile rows on a tablet.
 */
#include <regex>

#include "base/Strings.h"
#include "board/Node.h"
#include "engine/assets/Assets.h"
#include "engine/os/Display.h"
#include "engine/os/Files.h"
#include "engine/os/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "meta/cards/UnitStatViews.h"
#include "protocol/messages/Cheats.h"
#include "protocol/messages/Collection.h"
#include "services/review/FeedbackNodes.h"
#include "standin/server/content/Content.h"
#include "support/Language.h"
#include "support/Legibility.h"
#include "support/MatchTest.h"
#include "toolkit/screens/Screen.h"

namespace {

/// Every screen and popup, at the shapes of a tall phone, a taller one and a tablet, in each language: no text is
/// covered by anything else, or runs off the screen.
class FitTest : public MatchTest, public testing::WithParamInterface<std::string> {
public:
    // Open is called with the game at its menu and has to leave the screen named by Shows visible.
    // Many entries are filled by position, as in {"melon", open, "PurchaseScreen", 63}, so moving
    // a field would silently change what they set. Entries that need a later field name it, and
    // those names have to follow the order of declaration.
    struct Case {
        std::string Name;
        std::function<void(FitTest&)> Open;
        /// The screen of the data that it brings up, which is then checked to be showing.
        std::string Shows;
        /// For a purchase popup, the id of the shop's item in it.
        int Offer = 0;
        /// What pops up by itself on the home screen is let through.
        bool Popups = false;
        /// Warnings that the case has the game log, taken once it has been checked.
        List<std::string> Logs;
        /// Every card of the player at the highest level and tier, for the largest figures that play can reach.
        bool Strongest = false;
    };

    // The list is built on the first call and kept for the whole run, so iterators and references
    // into it stay good between calls.
    static const List<Case>& Cases();

    // Names have to be unique: the test body takes the first case that bears the name, and the
    // test framework refuses two tests of one name in a suite.
    static List<std::string> Names() {
        List<std::string> names;
        for (const Case& entry : Cases())
            names.push_back(entry.Name);
        return names;
    }

    // Judges whatever is open at the moment and opens nothing itself. The failures it adds do not
    // end the test, so one run tells the faults of all three sizes. The window is left at the last
    // size, 720x960.
    void ExpectReadable(const std::string& what) {
        // Width to height these are 9:16, 3:7 and 3:4. The type is spelled out on the first alone
        // because the element type of the list is deduced from it; the bare braces after it could
        // not give one.
        for (const Vec2Int size : {Vec2Int(540, 960), {480, 1120}, {720, 960}}) {
            Resize(size);
            // Time has to pass between the resize and the checks, so that the texts are measured
            // in the new shape and not in the one before.
            Advance(0.3);
            // Reads like "card in ru at 480x1120", and heads each failure as well as naming the
            // picture.
            const std::string where = Format("{} in {} at {}x{}", what, Options.Settings.Locale, size.x, size.y);
            Shoot(where);
            for (const std::string& fault : UnreadableTexts())
                ADD_FAILURE() << where << ": " << fault;
            for (const std::string& fault : DrawnOutOfTurn())
                ADD_FAILURE() << where << ": " << fault;
            ExpectInLanguage(where);
            ExpectFiguresWhole(where);
            // The lists are gathered anew at each size, and scrolled only after the view at rest
            // has been checked, since scrolling changes what is visible.
            for (const Handle<Engine::ScrollView>& list : Lists())
                ScrollThrough(*list, where);
        }
    }

    /// From end to end, a little less than a view at a time.
    void ScrollThrough(Engine::ScrollView& list, const std::string& where) {
        // With a viewport 500 high each step is 400, so 100 of the last view stays in sight and a
        // row cut by the edge is seen whole in the next one. The position at the start is not
        // checked here, as ExpectReadable has just done so. A list that fits its viewport does not
        // move and leaves on the first turn.
        for (float reached = 0;;) {
            list.SetOffset(list.Offset() + Vec2(0, list.Viewport().Size().y * 0.8f));
            Advance(0.1);
            // The end is known by the list no longer moving, with 1 allowed for rounding. With
            // 1000 of content in a viewport of 500 the offset goes 400, 500, 500, and the third
            // step stops the loop. It therefore relies on the list holding its offset at the end
            // of its content.
            if (list.Offset().y <= reached + 1)
                break;
            reached = list.Offset().y;
            Shoot(Format("{} {:.0f}", where, reached));
            for (const std::string& fault : UnreadableTexts())
                ADD_FAILURE() << where << ", scrolled by " << reached << ": " << fault;
            ExpectInLanguage(where);
        }
        // The next size begins again with reached at 0, which is true only of a list that stands
        // at its top.
        list.ScrollToTop();
    }

    /// In Russian, no text on the screen is in English, but for the player's own name.
    void ExpectInLanguage(const std::string& where) {
        // Only the Russian run can tell a text left in English by its letters, so the other locale
        // has nothing to check.
        if (Options.Settings.Locale != "ru")
            return;
        // Nobody is logged in while the link is lost.
        const std::string name = Server().HasPlayer() ? Server().Player().Profile().name : "";
        // The player's name is cut out before the search, since a name such as "Thistlewood",
        // which some cases type, stays in Latin letters in Russian too. The failure quotes the
        // text as it stood before anything was cut, so that it can be found on the screen.
        for (const Handle<GameObject>& root : Scene::Roots())
            for (const std::string& text : VisibleTexts(*root))
                if (const List<std::string> latin = LatinWords(WithoutOwnFiles(Strings::Replace(text, name, "")));
                    !latin.empty())
                    ADD_FAILURE() << where << ": \"" << text << "\" holds " << Strings::Join(latin, ", ");
    }

    /// A figure, such as "1 345", "/ 14" or "52 - 70", is never broken over two lines: its label shrinks it instead.
    static void ExpectFiguresWhole(const std::string& where) {
        // The whole text has to match, and at least one digit is needed: in "/ 14" the first set
        // takes "/ ", \d takes the 1 and the last set the 4. A lone "-", or a figure with a word
        // beside it such as "5 wins", does not match and may wrap. The pattern is compiled once
        // and kept.
        static const std::regex figure(R"([-+/ ]*\d[-+/ \d]*)");
        for (const Handle<GameObject>& root : Scene::Roots())
            for (const Handle<Engine::Label>& label : root->GetComponentsInChildren<Engine::Label>())
                if (std::regex_match(label->Text(), figure) && IsVisible(label)) {
                    // The name of the label's object is told as well, since the same figure may
                    // stand in several places on one screen.
                    EXPECT_EQ(label->LineCount(), 1) << where << ": \"" << label->Text() << "\" ('"
                                                     << label->GetGameObject().Name() << "') is broken over lines";
                }
    }

    /// The paths of the game's own files, which a notice may name, are not words.
    std::string WithoutOwnFiles(std::string text) const {
        // A zero-width space cannot be seen, but one inside a path would keep the search for the
        // folder from finding it.
        text = Strings::Replace(text, "\u200B", "");
        // The folder must not be empty, as an empty string is found at 0 in any text and the loop
        // would never end. The test body sets it to a path that ends in the locale.
        const std::string folder = Options.Settings.StateDir.string();
        // Cuts from the start of the folder up to the next space or line break, so the file's name
        // after the folder goes with it. Where the path ends the text nothing is found, the count
        // becomes larger than what is left, and erase stops at the end of the text. Each turn
        // removes one path until none remains.
        for (std::size_t at; (at = text.find(folder)) != std::string::npos;)
            text.erase(at, text.find_first_of(" \n", at) - at);
        return text;
    }

    // Pictures are taken only while the environment variable is set, whatever its value. "card in
    // ru at 480x1120" is saved under the name "fit-card-in-ru-at-480x1120".
    void Shoot(const std::string& name) {
        if (std::getenv("TARNWICK_SHOTS"))
            Screenshot("fit-" + Strings::Replace(name, " ", "-"));
    }

    /// A screen shows while the root of its template is on the screen.
    static bool IsShowing(const std::string& screen) {
        // Goes from the screen's name to that of its template, which is what appears in the scene.
        // A name that no screen bears gives false, so a misspelt Shows fails the test.
        for (const Handle<ScreenManagement::Screen>& each : Assets::All<ScreenManagement::Screen>())
            if (each->Name() == screen)
                return IsVisible(each->GetTemplate()->Name());
        return false;
    }

    // Lists that move sideways, or both ways, are left out, because ScrollThrough changes the
    // offset along y alone.
    static List<Handle<Engine::ScrollView>> Lists() {
        List<Handle<Engine::ScrollView>> lists;
        for (const Handle<GameObject>& root : Scene::Roots())
            for (const Handle<Engine::ScrollView>& list : root->GetComponentsInChildren<Engine::ScrollView>())
                if (list->IsVertical() && !list->IsHorizontal())
                    lists.push_back(list);
        return lists;
    }

    /// As a wire of the boards would.
    static void Activate(Board::Node& node) { node.OnPortActivated(Board::Scope::Global, 0, {}); }

    /// Spoils the saved file of the player's progress while the game is not running, so that the next start sets it
    /// aside and begins anew.
    void DamageProgress() {
        // The folder has to exist already, as the iterator throws on a missing one; a start of the
        // game with this state folder must come first. Folders inside it are not entered.
        for (const auto& entry : std::filesystem::directory_iterator(Options.Settings.StateDir / "standin"))
            if (entry.path().extension() == ".yml")
                Engine::Files::WriteAtomically(entry.path(), "");
    }

    /// A diamond copy of every card that can be had brings it to the highest level and tier.
    void MakeEveryCardTheStrongest() {
        // Needs a started game to send from. The choice comes from the content files, so a card
        // added there is included without a change here. Only the entry of level 1 is taken, so
        // that entries for other levels do not send the cheat again for the same card.
        const Standin::Content content(Options.Settings.DataDir / "standin");
        for (const Ref<Protocol::UnitMeta>& unit : *content.Meta.units)
            if (unit->level == 1 && unit->obtainable && unit->type == Protocol::UnitType::BASIC)
                Send(Protocol::C2SCheatAddCards{.base = unit->base, .diamond = 1});
        // Gives the replies time to arrive before the case opens its screen.
        Advance(0.3);
    }

    // Takes the link's own word for a screen, which may differ from the screen's name: "cards"
    // brings up CollectionScreen. Nothing here checks that it came up; the test body does that
    // through Shows.
    void Link(const std::string& screen) {
        Engine::Platform::ActivateDeepLink("tarnwick://app?screen=" + screen);
        Advance(0.6);
    }
};

const List<FitTest::Case>& FitTest::Cases() {
    static const List<Case> cases = [] {
        List<Case> all;
        // Each pair is a link's word, which also names the case, and the screen it leads to. Open
        // runs long after this loop has ended, so the word is captured by value; a reference would
        // dangle.
        for (const auto& [link, screen] : List<std::pair<std::string, std::string>>{{"home", "HomeScreen"},
                                                                                    {"shop", "ShopScreen"},
                                                                                    {"garden", "GardenScreen"},
                                                                                    {"league", "LeagueScreen"},
                                                                                    {"cards", "CollectionScreen"},
                                                                                    {"profile", "ProfileScreen"},
                                                                                    {"road", "RoadScreen"},
                                                                                    {"settings", "SettingsScreen"},
                                                                                    {"promo", "PromoScreen"},
                                                                                    {"daily", "DailyScreen"},
                                                                                    {"share", "ShareScreen"},
                                                                                    {"boss", "BossScreen"},
                                                                                    {"help", "HelpScreen"},
                                                                                    {"challenges", "ChallengesScreen"},
                                                                                    {"team", "TeamScreen"}})
            all.push_back({link, [link](FitTest& test) { test.Link(link); }, screen});
        // These three open nothing, as their screens have to be up already when the menu is
        // reached.
        all.push_back({"bars", [](FitTest&) {}, "TopBarScreen"});
        all.push_back({"tabs", [](FitTest&) {}, "TabBarScreen"});
        all.push_back({"coins", [](FitTest&) {}, "CoinFlightScreen"});
        all.push_back({"rename",
                       [](FitTest& test) {
                           test.Tap("top-bar/settings");
                           test.Tap("settings/rename");
                       },
                       "RenameScreen"});
        // The toast has to be still up when the test body looks for it, 0.6 after Open returns.
        all.push_back({"name-saved",
                       [](FitTest& test) {
                           test.Rename("Thistlewood");
                           test.WaitFor("toast");
                       },
                       "ToastScreen"});
        all.push_back({"name-saved-on-profile",
                       [](FitTest& test) {
                           test.Link("profile");
                           test.Tap("profile-page/rename");
                           // Emptied first, so that the typed name does not join the one already
                           // in the field.
                           test.Find<Engine::TextInput>("popup/field")->SetText("");
                           test.Tap("popup/field");
                           test.Type("Thistlewood");
                           test.Tap("popup/submit");
                           test.WaitFor("toast");
                       },
                       "ToastScreen"});
        // Nine cards go into the deck: LEO in a slot of its own, and the eight that give the case
        // its name after it.
        all.push_back({"eight-units",
                       [](FitTest& test) {
                           using enum Protocol::SlotMetaId;
                           using Protocol::UnitBase;
                           const Ref<Protocol::Deck> deck = Protocol::Deck::WithEmptyLists();
                           int slot = static_cast<int>(SLOT_1_3);
                           for (const Protocol::UnitBase base :
                                {UnitBase::LEO, UnitBase::BUD, UnitBase::DUMMY, UnitBase::SEED, UnitBase::SHROOMI,
                                 UnitBase::GHOST, UnitBase::BUMBLE_BEE, UnitBase::CACTO, UnitBase::SUNNY}) {
                               // A base whose value is 7 gives the id 7001.
                               const Protocol::UnitMetaId id(static_cast<int>(base) * 1000 + 1);
                               deck->units->push_back(MakeRef<Protocol::DeckUnit>(Protocol::DeckUnit{
                                   .unit_id = id, .slot_id = static_cast<Protocol::SlotMetaId>(slot)}));
                               // LEO takes SLOT_1_3, then the count jumps to SLOT_2_1 for BUD and
                               // goes up by one for each card after it, so SUNNY gets SLOT_2_1 +
                               // 7. This relies on those eight slots having consecutive values.
                               slot = base == Protocol::UnitBase::LEO ? static_cast<int>(SLOT_2_1) : slot + 1;
                           }
                           // Written straight into the server's profile, without a message. The
                           // crowns are sent after it, so the server handles them with the new
                           // deck in place.
                           test.Server().Player().Profile().deck = deck;
                           test.Send(Protocol::C2SCheatAddCrowns{.delta = 5500});
                       },
                       "HomeScreen"});
        all.push_back({"gold-chest-cooling",
                       [](FitTest& test) {
                           test.OpenTab("shop");
                           test.Tap("shop-page/gold/offer[2]");
                           test.WatchAd();
                           test.TakeRewards();
                           const Handle<Engine::Label> countdown =
                               test.Find<Engine::Label>("shop-page/gold/offer[2]/cooldown/label");
                           // With a font size of 20 the limit is 30, which one line stays under
                           // and two lines pass. It is checked here, before ExpectReadable changes
                           // the size of the window.
                           EXPECT_LT(countdown->PaintedArea().Size.y, 1.5f * countdown->FontSize())
                               << countdown->Text() << " is on one line";
                       },
                       "ShopScreen"});
        all.push_back({"card",
                       [](FitTest& test) {
                           test.OpenTab("cards");
                           test.Tap("grid/cell[2]");
                           test.WaitForScreen("CardDetailsScreen");
                       },
                       "CardDetailsScreen"});
        // The tile is named by its place in the stall and the item by its id, 63, and the case
        // does not compare the two. FitCoverageTest trusts the id, so both have to change together
        // if the order of the stall does. The same holds for the shop's tiles below.
        all.push_back({"melon",
                       [](FitTest& test) {
                           test.OpenTab("garden");
                           test.Tap("stall/offer[3]");
                           test.WaitFor("purchase-popup/buy");
                       },
                       "PurchaseScreen", 63});
        // One item of each look that the purchase popup takes in the shop.
        for (const auto& [name, tile, offer] :
             List<std::tuple<std::string, std::string, int>>{{"starter-pack", "specials/offer[0]", 1},
                                                             {"cepheus", "specials/offer[1]", 2},
                                                             {"new-card", "new-units/offer[0]", 10},
                                                             {"copies", "duplicates/offer[0]", 20},
                                                             {"avatar", "cosmetics/offer[0]", 30},
                                                             {"banner", "cosmetics/offer[2]", 32},
                                                             {"one-seed", "seeds/offer[0]", 40},
                                                             {"seed-pouch", "seeds/offer[1]", 41}})
            all.push_back({"offer-" + name,
                           [tile](FitTest& test) {
                               test.OpenTab("shop");
                               // The tile may lie below the part of the page in view, where a tap
                               // would not reach it.
                               test.ScrollTo(tile);
                               test.Tap(tile);
                               test.WaitFor("purchase-popup/buy");
                           },
                           "PurchaseScreen", offer});
        all.push_back({"garden-help",
                       [](FitTest& test) {
                           test.OpenTab("garden");
                           test.Tap("info");
                       },
                       "HelpChapterScreen"});
        // The pages of the chapters on what the road opens, each from the book's contents.
        for (const std::string page : {"daily", "three-challenges", "challenge-prize", "pick-a-team", "team-prizes"})
            all.push_back(
                {"help-" + page,
                 [page](FitTest& test) {
                     test.Link("help");
                     // The title is looked up in the table of the current language, so the same
                     // step finds the entry in English and in Russian. The search is limited to
                     // the contents, as the words may stand elsewhere on the screen too.
                     const Target entry = Target::Text(Engine::StringTable::Find("Help")->Text(page), "contents");
                     test.ScrollTo(entry);
                     test.Tap(entry);
                     // The contents and every page belong to HelpScreen, so Shows alone could not
                     // tell that the tap had turned to the right page.
                     EXPECT_EQ(test.TextOf("help-page/leaf/heading"), Engine::StringTable::Find("Help")->Text(page));
                 },
                 "HelpScreen"});
        // The largest figures, where figures are shown: the hand, the field's bars, the collection, and the page of
        // the card with the most hit points.
        all.push_back({.Name = "strongest-hand",
                       .Open = [](FitTest& test) { test.StartMatch("practice"); },
                       .Shows = "BattleScreen",
                       .Strongest = true});
        all.push_back({.Name = "strongest-hand-next",
                       .Open =
                           [](FitTest& test) {
                               test.StartMatch("practice");
                               test.Tap("hand/next-page");
                           },
                       .Shows = "BattleScreen",
                       .Strongest = true});
        all.push_back({.Name = "strongest-fighting",
                       .Open =
                           [](FitTest& test) {
                               test.StartMatch("practice");
                               test.PlaceCards();
                               test.StartBattle();
                           },
                       .Shows = "BattleScreen",
                       .Strongest = true});
        all.push_back({.Name = "strongest-cards",
                       .Open = [](FitTest& test) { test.Link("cards"); },
                       .Shows = "CollectionScreen",
                       .Strongest = true});
        all.push_back({.Name = "strongest-card",
                       .Open =
                           [](FitTest& test) {
                               test.Link("cards");
                               Handle<GameObject> most;
                               int hp = 0;
                               // The conditions are tried from left to right, so a cell without
                               // these stats or with its hit points hidden is passed over before
                               // std::stoi reads the text, which throws where there is no number.
                               // Of equal figures the first cell is kept.
                               for (const Handle<GameObject>& cell : Target("grid/cell").Matches())
                                   if (const auto stats = cell->GetComponentInChildren<UIUnitHpDamageStats>();
                                       stats && IsVisible(stats->HpText) && std::stoi(stats->HpText->Text()) > hp) {
                                       hp = std::stoi(stats->HpText->Text());
                                       most = cell;
                                   }
                               // The collection can be longer than the view, so the chosen cell is
                               // brought into sight before the tap.
                               test.ScrollTo(most);
                               test.Tap(most);
                               test.WaitForScreen("CardDetailsScreen");
                           },
                       .Shows = "CardDetailsScreen",
                       .Strongest = true});
        all.push_back({"matchmaking", [](FitTest& test) { test.Tap("home-page/play"); }, "MatchmakingScreen"});
        all.push_back({"building",
                       [](FitTest& test) {
                           test.StartMatch("practice");
                           test.PlaceCards();
                       },
                       "BattleScreen"});
        all.push_back({"fighting",
                       [](FitTest& test) {
                           test.StartMatch("practice");
                           test.PlaceCards();
                           test.StartBattle();
                       },
                       "BattleScreen"});
        all.push_back({"surrender",
                       [](FitTest& test) {
                           test.StartMatch("practice");
                           test.Tap("battle-page/surrender");
                       },
                       "SurrenderScreen"});
        all.push_back({"defeat",
                       [](FitTest& test) {
                           // Surrendering leads to the defeat without a battle having to be fought
                           // to its end.
                           test.StartMatch("practice");
                           test.Tap("battle-page/surrender");
                           test.Tap("surrender-popup/confirm");
                           test.WaitFor("result-page/defeat");
                           // With the 0.6 of the test body, the page is judged 2.1 after it first
                           // appears.
                           test.Advance(1.5);
                       },
                       "ResultScreen"});
        all.push_back({"reward",
                       [](FitTest& test) {
                           test.OpenTab("shop");
                           test.Tap("shop-page/gold/offer[0]");
                           test.WaitFor("reward-page");
                       },
                       "RewardScreen"});
        all.push_back({"rewarded-ad",
                       [](FitTest& test) {
                           test.OpenTab("shop");
                           test.Tap("shop-page/gold/offer[1]");
                           test.WaitFor("rewarded-ad/collect");
                       },
                       "RewardedAdScreen"});
        all.push_back({"upgrade",
                       [](FitTest& test) {
                           // The cards come before the upgrade, so that the server already has
                           // them when it handles the second message.
                           test.Send(Protocol::C2SCheatAddCards{.base = Protocol::UnitBase::SEED, .bronze = 10});
                           test.Send(Protocol::C2SUpgradeUnit{.unit = Protocol::UnitBase::SEED});
                           test.WaitFor("upgrade-celebration");
                           test.Advance(1.4);
                       },
                       "UpgradeScreen"});
        // The last upgrade, to the highest level and tier, of the card with the most hit points.
        all.push_back({"strongest-upgrade",
                       [](FitTest& test) {
                           test.Send(Protocol::C2SCheatAddCards{.base = Protocol::UnitBase::SHELL, .gold = 10});
                           test.Send(Protocol::C2SUpgradeUnit{.unit = Protocol::UnitBase::SHELL});
                           test.WaitFor("upgrade-celebration");
                           test.Advance(1.4);
                       },
                       "UpgradeScreen"});
        // No tap opens this screen. It comes up by itself once the league has changed, which is
        // why the case needs Popups.
        all.push_back({.Name = "promotion",
                       .Open =
                           [](FitTest& test) {
                               test.Send(Protocol::C2SCheatSetLeague{.league = Protocol::LeagueMetaId::SILVER});
                           },
                       .Shows = "PromotionScreen",
                       .Popups = true});
        all.push_back({"consent",
                       [](FitTest& test) {
                           test.Tap("top-bar/settings");
                           test.Tap("settings/privacy");
                       },
                       "ConsentScreen"});
        // What the gates after a match fire, once they are due.
        all.push_back({"review",
                       [](FitTest& test) {
                           // The node is found by its type and fired directly, so no matches have
                           // to be played before the prompt is due.
                           for (const Handle<Board::Node>& node : Board::Node::InlineNodes())
                               if (node.As<Integration::Review::GooglePlayFeedbackRequestNode>())
                                   Activate(*node);
                           test.WaitFor("review-prompt");
                       },
                       "ReviewScreen"});
        // While it runs, and once the button to go back has taken the place of its countdown.
        for (const bool over : {false, true})
            all.push_back({over ? "interstitial-over" : "interstitial",
                           [over](FitTest& test) {
                               Activate(*Assets::Get<Board::Node>("services/interstitial"));
                               test.WaitFor(over ? "interstitial-ad/collect" : "interstitial-ad/countdown");
                           },
                           "InterstitialScreen"});
        // The longest that the login can tell, while the server stays away.
        all.push_back({.Name = "link-lost",
                       .Open =
                           [](FitTest& test) {
                               // The game is at its menu by now, so the title screen is reached by
                               // losing the link and not by a first start that fails.
                               test.Server().Stop();
                               test.WaitFor("problem/message");
                           },
                       .Shows = "TitleScreen",
                       .Logs = {"[Login] Error"}});
        // The longest notice, which names a file of the player's progress.
        all.push_back({.Name = "progress-reset",
                       .Open =
                           [](FitTest& test) {
                               // The order matters: the game is stopped first, so that it cannot
                               // write over the emptied files, and the new start uses the same
                               // state folder and so meets them. The test body's own start has
                               // created that folder.
                               test.Stop();
                               test.DamageProgress();
                               test.StartAtMenu();
                               test.WaitFor("notice");
                           },
                       .Shows = "NoticeScreen",
                       .Logs = {"is unreadable"}});
        // The title's screen is TitlePickerScreen, since TitleScreen is the one that shows when
        // the link is lost.
        for (const std::string kind : {"avatar", "banner", "title"})
            all.push_back({"pick-" + kind,
                           [kind](FitTest& test) {
                               test.Send(Protocol::C2SCheatProfileAvatarsTitlesBanners{});
                               test.Link("profile");
                               test.Tap("edit/pick-" + kind);
                           },
                           kind == "avatar"   ? "AvatarScreen"
                           : kind == "banner" ? "BannerScreen"
                                              : "TitlePickerScreen"});
        return all;
    }();
    return cases;
}

// Both languages run in one test, and an expectation that fails in English does not keep the
// Russian from being checked.
TEST_P(FitTest, EveryTextCanBeRead) {
    const auto found = std::ranges::find(Cases(), GetParam(), &Case::Name);
    // Ends the test here, because found is dereferenced below and the end of the list holds no
    // case.
    ASSERT_NE(found, Cases().end());
    for (const std::string locale : {"en", "ru"}) {
        // Each language meets the game new.
        Options.Settings.Locale = locale;
        // Each locale has a folder of its own under the test's, so the Russian run does not load
        // what the English one saved. It has to be set before the start, as do the locale and the
        // popups.
        Options.Settings.StateDir = StateDir.Path() / locale;
        AllowsPopups = found->Popups;
        StartAtMenu();
        // Comes before Open, so that a match or a page of cards is opened with the strengthened
        // cards already in it.
        if (found->Strongest)
            MakeEveryCardTheStrongest();
        found->Open(*this);
        Advance(0.6);
        // Does not end the test: the texts of whatever did come up are still checked.
        EXPECT_TRUE(IsShowing(found->Shows)) << found->Name << " brings up " << found->Shows;
        ExpectReadable(found->Name);
        // Taken last, so that a warning logged during the checks counts too.
        for (const std::string& expected : found->Logs)
            Logged.Take(expected);
    }
}

using TextTableTest = SessionTest;

// Goes over the tables and not the screen, so an entry that no case of FitTest brings up is
// checked as well.
TEST_F(TextTableTest, EveryEntryIsInEachLanguageAndTheRussianHoldsNoEnglish) {
    StartAtMenu();
    for (const std::string& fault : UntranslatedEntries())
        ADD_FAILURE() << fault;
}

class FitCoverageTest : public SessionTest {};

/// A screen, or a look of the purchase popup, that no case opens would go unchecked.
TEST_F(FitCoverageTest, EveryScreenAndEveryLookOfThePurchasePopupHasACase) {
    // A plain start is enough, as only the data is read and no screen is opened.
    Start();
    std::set<std::string> shown;
    std::set<int> offers;
    // Offer is 0 in the cases that open no purchase popup, so 0 is kept out of the set.
    for (const FitTest::Case& entry : FitTest::Cases()) {
        shown.insert(entry.Shows);
        if (entry.Offer)
            offers.insert(entry.Offer);
    }
    // Played through step by step, at the same sizes and in both languages, by TutorialLookTest.
    const std::set<std::string> elsewhere{"TutorialScreen"};
    std::set<std::string> screens;
    // The comparison goes both ways. A screen in the data needs a case or a place in elsewhere,
    // and the loop after this one asks that each Shows exists in the data, which finds a case left
    // behind by a renamed screen.
    for (const Handle<ScreenManagement::Screen>& screen : Assets::All<ScreenManagement::Screen>()) {
        screens.insert(screen->Name());
        EXPECT_TRUE(shown.contains(screen->Name()) || elsewhere.contains(screen->Name()))
            << "no case of FitTest opens " << screen->Name();
    }
    for (const std::string& screen : shown)
        EXPECT_TRUE(screens.contains(screen)) << "the data has no screen " << screen;

    // The popup's art follows the item's, and its title is the item's name.
    const Standin::Content content(Options.Settings.DataDir / "standin");
    // Items with the same group and art count as one look: if 30 and 31 shared both, the case for
    // 30 would cover 31.
    const auto look = [](const Protocol::ShopItemMeta& item) {
        return EnumName(item.group) + " " + EnumName(item.art);
    };
    std::set<std::string> opened;
    // All the opened looks are gathered before any item is judged, since an item may stand in the
    // list ahead of the one whose case covers it.
    for (const Ref<Protocol::ShopItemMeta>& item : *content.Meta.shop_items)
        if (offers.contains(item->id->value)) {
            // An item that opens no popup cannot be what a purchase case shows, so its id in the
            // table would be wrong.
            EXPECT_EQ(item->click_behavior, Protocol::ShopItemShopClickBehavior::OPEN_POPUP) << item->id->value;
            opened.insert(look(*item));
        }
    // Items that do something else when tapped need no case, as they never bring the popup up.
    for (const Ref<Protocol::ShopItemMeta>& item : *content.Meta.shop_items)
        if (item->click_behavior == Protocol::ShopItemShopClickBehavior::OPEN_POPUP) {
            EXPECT_TRUE(opened.contains(look(*item)))
                << "no case of FitTest opens the purchase popup of a " << look(*item) << " item, such as "
                << *item->name->value << " (" << item->id->value << ")";
        }
}

class WideScreenTest : public SessionTest {};

TEST_F(WideScreenTest, TheColumnsOfTilesUseTheWidthOfATablet) {
    StartAtMenu();
    // The window is widened before the links are opened, so each page is laid out for the tablet
    // from the start.
    Resize({720, 960});
    for (const auto& [screen, tiles] :
         {std::pair{"shop", "shop-page/gold/offers"}, {"garden", "stall/offers"}, {"boss", "boss-page/difficulties"}}) {
        Engine::Platform::ActivateDeepLink(Format("tarnwick://app?screen={}", screen));
        Advance(0.6);
        // From the left of the first tile to the right of the last.
        const Transform& row = FindObject(tiles)->GetTransform();
        // The extremes let the first tile set both ends. A row without an active tile leaves right
        // far below left, so the expectation fails instead of passing on an empty row.
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        // Inactive children are left out, as a tile that is not shown must not count towards the
        // width.
        for (int i = 0; i < row.ChildCount(); ++i)
            if (const Transform& tile = row.GetChild(i); tile.GetGameObject().IsActiveInHierarchy()) {
                // The cast is there because From takes a transform that is not const; the tile is
                // only read.
                const Rect rect = Engine::RectTransform::From(const_cast<Transform&>(tile))->WorldRect();
                left = std::min(left, rect.Min.x);
                right = std::max(right, rect.Max().x);
            }
        // At a width of 720 the row has to span more than 612: tiles from 40 to 680 pass with 640,
        // and tiles from 60 to 660 fail with 600.
        EXPECT_GT(right - left, 0.85f * static_cast<float>(Engine::Display::Size().x)) << tiles;
    }
}

// Test names may not hold dashes, so "gold-chest-cooling" runs as "gold_chest_cooling". The
// parameter itself keeps its dashes, and the test body searches by that.
INSTANTIATE_TEST_SUITE_P(, FitTest, testing::ValuesIn(FitTest::Names()),
                         [](const auto& info) { return Strings::Replace(info.param, "-", "_"); });

} // namespace
