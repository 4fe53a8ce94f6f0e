/*
 * Plays the game through its screens and checks what the local services are told and what the
 * player gains: consent, advertisements, offers after matches, sign-in and the feedback mail. A
 * tap sets off each step, and the tests then compare the server's profile, the collected notes,
 * the log and the visible texts. Calling StartAtMenu again restarts the game, which is how a test
 * shows that an answer or a balance outlives a run. The services' rigging is set before the tap it
 * should affect, and it stays until it is changed.
 */
#include "board/controllers/GraphicControllers.h"
#include "board/nodes/PictureNodes.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioListener.h"
#include "engine/net/Url.h"
#include "engine/os/Platform.h"
#include "engine/os/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "protocol/messages/Cheats.h"
#include "protocol/messages/Profile.h"
#include "services/review/FeedbackNodes.h"
#include "services/sdk/Firebase.h"
#include "standin/services/LocalAds.h"
#include "standin/services/LocalStore.h"
#include "support/DebugActions.h"
#include "support/Language.h"
#include "support/Legibility.h"
#include "support/MatchTest.h"
#include "tutorial/help/AlmanacData.h"

#include <regex>
#include <set>

using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::StartsWith;

namespace {

struct ServicesTest : MatchTest {
    // The list is emptied before the new subscription, so nothing noted earlier can satisfy a
    // later check.
    void RegisterTypes(TypeRegistry&) override {
        Notes.clear();
        Standin::LocalService::Noted().Subscribe([this](const std::string& note) { Notes.push_back(note); });
    }

    // Reaches past the interface to the local implementation, whose rigging makes advertisements
    // stall or fail. The result is dereferenced unchecked, so the tests call this only after the
    // game has started.
    static Standin::LocalAds& Ads() { return *Sdk::Get<Sdk::IAdMediation>().As<Standin::LocalAds>(); }
    // This is the balance in the server's profile, not the number drawn on screen, so a change of
    // the display alone cannot pass a check.
    int Gold() { return Server().Player().Profile().gold; }

    // Offer 1 is the one paid for by watching an advertisement, and its price has an `ad` part for
    // that.
    void AskForGold() {
        ScrollTo("shop-page/gold/offer[1]");
        Tap("shop-page/gold/offer[1]");
    }

    // The pause comes first, so whatever the last tap set moving has 0.8 seconds to settle. Some
    // callers also need that time for their next checks, such as the consent answer reaching the
    // server.
    void Shoot(const std::string& name) {
        Advance(0.8);
        Screenshot(name);
    }

    /// What the local services were told in this run.
    std::vector<std::string> Notes;
};

TEST_F(ServicesTest, ConsentIsAskedOnceAndEveryAnswerReachesTheServer) {
    // Set before the start, so that this run meets the form.
    MeetsConsentForm = true;
    StartAtMenu();
    std::vector<std::string> received;
    // The subscription belongs to the current player's handler, so it is made again after a
    // restart. The answers of both runs gather in the same list.
    const auto listen = [&] {
        Server().Player().Handler().C2SUpdateConsent.Subscribe(
            [&](const Ref<Protocol::C2SUpdateConsent>& message) { received.push_back(*message->consent); });
    };
    listen();
    Shoot("consent");
    Tap("consent-form/decline");
    Advance(0.5);
    EXPECT_THAT(received, ElementsAre("LOCAL.00000000000"));

    EXPECT_EQ(Logged.Count("Consent refused, no advertisements"), 1);
    OpenTab("shop");
    const auto watchButton = [&] {
        return Find<Engine::Image>("shop-page/gold/offer[1]/price/ad")->GetSprite()->Name();
    };
    EXPECT_EQ(watchButton(), "button-grey") << "it looks unavailable, and a tap says why";
    AskForGold();
    EXPECT_THAT(TextOf("toast"), HasSubstr("Videos are off"));
    Shoot("ads-off");
    // A refusal holds back the advertisements and the screen analytics, while attribution connects
    // all the same.
    EXPECT_THAT(Notes, Not(Contains("ads: start")));
    EXPECT_THAT(Notes, Not(Contains(StartsWith("analytics: screen_"))));
    EXPECT_THAT(Notes, Contains("attribution: connect"));

    Tap("top-bar/settings");
    Tap("settings/privacy");
    // The language changes while the form is open, so the picture shows that its texts follow.
    Engine::Localization::SelectLocale("ru");
    Shoot("consent-ru");
    Tap("consent-form/accept");
    Shoot("settings-ru");
    EXPECT_THAT(received, ElementsAre("LOCAL.00000000000", "LOCAL.11111111111"));
    EXPECT_THAT(Notes, Contains("ads: start"));
    EXPECT_THAT(Notes, Contains(StartsWith("attribution: user")));
    EXPECT_FALSE(IsVisible("rewarded-ad")) << "the refused request is not kept";
    EXPECT_EQ(watchButton(), "button-violet");

    // Now the answer is there before the link.
    Start();
    // The handler can be reached only once the server has a player, and the listener must be there
    // before the answer arrives. That is why this run begins with Start and does not wait for the
    // menu.
    WaitUntil([&] { return Server().HasPlayer(); });
    listen();
    Advance(2);
    EXPECT_FALSE(IsVisible("consent-form"));
    // Two answers came from taps in the first run. The third was sent on the new link without the
    // form being shown.
    EXPECT_EQ(received.size(), 3u);
}

// Asked again from the settings, the question shows which answer stands, in each language and on each screen.
TEST_F(ServicesTest, ThePrivacyQuestionAskedAgainShowsTheStandingAnswer) {
    MeetsConsentForm = true;
    StartAtMenu();
    WaitFor("consent-form");
    EXPECT_FALSE(IsVisible("consent-form/accept/chosen") || IsVisible("consent-form/decline/chosen"));
    Tap("consent-form/decline");
    // The order of the rows matters: each round ends by tapping the other answer, which the next
    // row expects to find standing. Decline stands first, round one taps accept, round two finds
    // accept and taps decline, and so on.
    const struct {
        Vec2Int Size;
        const char* Locale;
        const char* Answer;
        const char* Other;
    } asks[] = {{{480, 1120}, "en", "decline", "accept"},
                {{720, 960}, "en", "accept", "decline"},
                {{480, 1120}, "ru", "decline", "accept"},
                {{720, 960}, "ru", "accept", "decline"}};
    for (const auto& [size, locale, answer, other] : asks) {
        Resize(size);
        Engine::Localization::SelectLocale(locale);
        Tap("top-bar/settings");
        Tap("settings/privacy");
        Shoot(Format("consent-again-{}x{}-{}", size.x, size.y, locale));
        EXPECT_TRUE(IsVisible(Format("consent-form/{}/chosen", answer))) << locale;
        // An empty part gives the rectangle of the whole button, and "/chosen" that of the tick on
        // it.
        const auto rectOf = [&](const char* button, const char* part) {
            return Find<Engine::RectTransform>(Format("consent-form/{}{}", button, part))->WorldRect();
        };
        const Rect tick = rectOf(answer, "/chosen");
        const Rect own = rectOf(answer, "");
        // Both corners are compared on both axes, so a tick that sticks out on a single side
        // fails.
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(tick.Min, own.Min)) &&
                    glm::all(glm::lessThanEqual(tick.Max(), own.Max())))
            << locale << ": the tick lies wholly on the answer that stands";
        EXPECT_FALSE(tick.Overlaps(rectOf(other, ""))) << locale << ": the tick keeps off the other answer";
        EXPECT_THAT(UnreadableTexts(), testing::IsEmpty()) << "the tick leaves the answers legible";
        EXPECT_FALSE(IsVisible(Format("consent-form/{}/chosen", other))) << locale;
        Tap(Format("consent-form/{}", other));
        WaitUntilGone("consent-form");
        Tap("settings/close");
        Advance(0.5);
    }
}

/// Whether a text speaks of a video or of watching one, in either language.
bool SpeaksOfAVideo(const std::string& text) {
    // Both cases of the first letter are written out, since std::regex compares single chars and
    // could not fold the case of Cyrillic letters in UTF-8. The Russian entries for watching are
    // stems, so that they catch the inflected forms.
    static const std::regex words(R"((video|watch|Video|Watch|видео|Видео|смотр|Смотр))");
    return std::regex_search(text, words);
}

/// Whether a text may speak of a video while none can come, in the language of the moment: it is the button's word that
/// videos are off, or it says where they are allowed.
bool SaysVideosAreOff(const std::string& text) {
    // The table is looked up at each call, because callers change the language between calls. The
    // second form joins two titles, as in "title, privacy", and may stand anywhere in a longer
    // sentence, while the button's word must be the whole text.
    const Handle<Engine::StringTable> settings = Engine::StringTable::Find("Settings");
    return text == Engine::StringTable::Find("Ads")->Text("off") ||
           text.find(Format("{}, {}", settings->Text("title"), settings->Text("privacy"))) != std::string::npos;
}

/// Every button on the screen that offers a video says on itself that videos are off, and no text on the screen speaks
/// of a video otherwise. Gives the number of offers seen.
int ExpectOffersToSayVideosAreOff(const std::string& where) {
    // Offers are recognised by this shared look, not by their paths, so a new place that uses it
    // is counted without a change here.
    const Handle<Board::SpriteReceiverNode> videoLook = Assets::Get<Board::SpriteReceiverNode>("ads/off-look");
    int offers = 0;
    for (const Handle<GameObject>& object : Target::Text("").Matches())
        for (const std::string& text : VisibleTexts(*object))
            EXPECT_TRUE(!SpeaksOfAVideo(text) || SaysVideosAreOff(text)) << where << ": \"" << text << "\"";
    for (const Handle<Board::ImageController>& image :
         Target("scene").Matches().front()->GetComponentsInChildren<Board::ImageController>()) {
        // An image with another look, or with nothing visible, is no offer and does not add to the
        // count.
        if (image->Receiver != videoLook || !Target(image).FirstVisible())
            continue;
        ++offers;
        // One text that says so is enough, since a button may also show a price or a label.
        const List<std::string> texts = VisibleTexts(image->GetGameObject());
        EXPECT_TRUE(std::ranges::any_of(texts, SaysVideosAreOff))
            << where << ": " << image->GetGameObject().ToString() << " says only " << testing::PrintToString(texts);
    }
    // Callers compare the count with a fixed number, as otherwise a screen on which no offer was
    // found would pass.
    return offers;
}

// Where videos are refused, every place that offers one says so on its button, and no text promises one.
TEST_F(ServicesTest, WithVideosRefusedEveryOfferOfOneSaysTheyAreOff) {
    MeetsConsentForm = true;
    StartAtMenu();
    Tap("consent-form/decline");
    // The crowns and the completed challenges are set up by cheats, so that all three cards can be
    // claimed without playing.
    Send(Protocol::C2SCheatAddCrowns{.delta = 60});
    Send(Protocol::C2SCheatCompleteChallenges{});
    Tap("home-page/challenges");
    for (const std::string card : {"card[0]", "card[1]", "card[2]"}) {
        Tap(card + "/claim");
        TakeRewards();
    }
    // The refusal stands over a restart.
    StartAtMenu();
    Tap("home-page/challenges");
    // The words that the check is there to catch.
    for (const auto& [table, key] : {std::pair{"Challenges", "re-roll-hint"}, {"Shop", "watch"}})
        EXPECT_TRUE(SpeaksOfAVideo(Engine::StringTable::Find(table)->Text(key))) << key;
    // A counter-check: the usual line under the cards must not pass as saying that videos are off,
    // or the check of `all-done` below would prove nothing.
    EXPECT_FALSE(SaysVideosAreOff(Engine::StringTable::Find("Challenges")->Text("all-done")));

    // Each round begins on the challenges screen, so the last tap of the loop goes back there for
    // the next language.
    for (const char* locale : {"en", "ru"}) {
        Engine::Localization::SelectLocale(locale);
        Advance(0.5);
        WaitFor("card[0]/re-roll");
        Shoot(Format("videos-off-challenges-{}", locale));
        // Three offers, one re-roll for each of the three claimed cards.
        EXPECT_EQ(ExpectOffersToSayVideosAreOff("challenges"), 3) << locale;
        // With every challenge claimed, the line under them says what could still bring more.
        EXPECT_TRUE(SaysVideosAreOff(TextOf("all-done"))) << TextOf("all-done");
        Tap("card[0]/re-roll");
        EXPECT_TRUE(IsVisible("toast"));
        // Counted again while the toast is up, so its words are held to the same rule.
        EXPECT_EQ(ExpectOffersToSayVideosAreOff("challenges, tapped"), 3) << locale;
        Tap("header/back");
        WaitForScreen("HomeScreen");

        // Nor does the help book promise one, on any page.
        Tap("home-page/help");
        // The pages come from the book's own data, with one tap on next for each, so added
        // chapters are visited too. None of them may hold an offer, hence the 0.
        for (const auto& chapter : Assets::Get<Almanac::AlmanacCollectionData>("help/book")->Items) {
            for (const auto& page : chapter->Tabs) {
                Advance(0.5);
                EXPECT_EQ(ExpectOffersToSayVideosAreOff("help, " + page->Label.Text()), 0) << locale;
                Tap("help-page/next");
            }
        }
        Tap("help-page/back");
        WaitForScreen("HomeScreen");

        OpenTab("shop");
        ScrollTo("shop-page/gold/offer[2]");
        Shoot(Format("videos-off-shop-{}", locale));
        EXPECT_EQ(ExpectOffersToSayVideosAreOff("shop"), 2) << locale;
        OpenTab("garden");
        WaitFor("stall/offer[1]");
        Shoot(Format("videos-off-garden-{}", locale));
        EXPECT_EQ(ExpectOffersToSayVideosAreOff("garden"), 1) << locale;
        OpenTab("home");
        Tap("home-page/challenges");
    }
}

TEST_F(ServicesTest, AWatchedAdvertisementPaysOnce) {
    StartAtMenu();
    OpenTab("shop");
    // While the service stalls, two requests are made. Only one of them may lead to a showing and
    // a payment.
    Ads().Rigging.Stalls = true;
    AskForGold();
    AskForGold();
    Ads().Rigging.Stalls = false;
    WaitFor("rewarded-ad");
    Advance(1);
    Shoot("ad-running");
    EXPECT_TRUE(Engine::AudioListener::IsPaused());
    WaitFor("rewarded-ad/collect");
    Shoot("ad-done");
    // The advertisement has run to its end but has not been collected, so the starting 250 is
    // unchanged.
    EXPECT_EQ(Gold(), 250);

    WatchAd();
    EXPECT_FALSE(Engine::AudioListener::IsPaused());
    TakeRewards();
    // 250 and the reward of 100, once, although the offer was tapped twice.
    EXPECT_EQ(Gold(), 350);
    // The log confirms it from the other side: the second tap did not ask for another showing.
    EXPECT_EQ(Logged.Count("[IronSourceShowRewardedVideoNode]"), 1);
    EXPECT_THAT(Notes,
                Contains(AllOf(StartsWith("analytics: shop_purchase item_id='51:"), HasSubstr("currency='ad'"))));
}

// Covers both ways to go without a reward, then shows that neither stands in the way of a later
// advertisement that is watched to its end.
TEST_F(ServicesTest, AnAdvertisementThatIsClosedEarlyOrFailsPaysNothing) {
    StartAtMenu();
    OpenTab("shop");
    AskForGold();
    Tap("rewarded-ad/close");
    EXPECT_THAT(TextOf("toast"), HasSubstr("no reward"));
    EXPECT_EQ(Logged.Take("AD Closed without reward"), 1);
    // The sound must come back on the path without a reward too, not only after a collected one.
    EXPECT_FALSE(Engine::AudioListener::IsPaused());

    Ads().Rigging.Fails = true;
    AskForGold();
    Advance(7);
    // At least one, because the number of attempts within the seven seconds is not what is tested.
    EXPECT_GE(Logged.Take("No advertisement to show"), 1);
    EXPECT_FALSE(Engine::AudioListener::IsPaused());
    EXPECT_EQ(Gold(), 250);

    Ads().Rigging.Fails = false;
    AskForGold();
    WatchAd();
    // One payment of 100 on the untouched 250, so the two failed requests left nothing behind to
    // be paid later.
    EXPECT_EQ(Gold(), 350);
}

TEST_F(ServicesTest, TheGatesHoldOffersBackUntilTheyAreDueAndTheRewardsAreTaken) {
    AllowsPopups = true;
    StartAtMenu();
    // The gate's counter and the number of games played are set ahead, so that a few wins are
    // enough to bring both offers. The restart below then begins from these values.
    Engine::Preferences::SetInt("interstitial-gate_timesSinceLastActivationGlobal", 2);
    Server().Player().Profile().stats->games_played = 20;
    // Past the first league, whose promotion would otherwise pop up after the wins in place of the offers.
    Server().Player().Profile().crowns = 80;
    Server().Player().Sync();
    StartAtMenu();
    // The raised crowns bring a promotion at the start. It is closed here so that it does not
    // cover what follows the matches.
    WaitForScreen("PromotionScreen");
    Tap("promotion-popup/close");
    // Looks for offers while the rewards are still untaken, when none may appear even if due. The
    // four seconds after TakeRewards give a due offer time to come up, and the caller then checks
    // which one did.
    const auto winAndRest = [&] {
        WinMatch();
        Advance(4);
        EXPECT_FALSE(IsVisible("interstitial-ad") || IsVisible("review-prompt"));
        TakeRewards();
        Advance(4);
    };

    winAndRest();
    EXPECT_FALSE(IsVisible("interstitial-ad") || IsVisible("review-prompt"));
    EXPECT_THAT(Notes, Contains("analytics: match_start_ranked_pvp").Times(1));
    EXPECT_THAT(Notes, Contains("analytics: match_victory_ranked_pvp crowns=30").Times(1));
    EXPECT_THAT(Notes, Contains("analytics: screen_resultscreen"));

    // Both are due, and one is enough.
    winAndRest();
    Shoot("review");
    Tap("review-prompt/four");
    Advance(4);
    // Answering the review must not let the advertisement follow at once; it waits for the next
    // win.
    EXPECT_FALSE(IsVisible("interstitial-ad"));
    EXPECT_FALSE(Integration::Review::FeedbackStatusOnDevice::ShouldAskForFeedback());

    winAndRest();
    Shoot("interstitial");
    // Unlike a rewarded advertisement, this one leaves the sound running.
    EXPECT_FALSE(Engine::AudioListener::IsPaused());
    Tap("interstitial-ad/collect");
    Advance(4);
    EXPECT_FALSE(IsVisible("interstitial-ad") || IsVisible("review-prompt"));
}

TEST_F(ServicesTest, SigningInKeepsTheGuestsProgressOrBringsTheAccountsOwn) {
    StartAtMenu();
    // An amount no new profile has, so it shows whose progress is loaded after each sign-in.
    Server().Player().Profile().gold = 777;
    Tap("top-bar/settings");
    Shoot("settings-guest");
    auto& rigging = Sdk::Get<Sdk::IPlayGames>().As<Standin::LocalPlayGames>()->Rigging;
    // The whole rigging is replaced here, and only Fails is cleared later, so UsesOtherThread
    // still holds for the sign-in that succeeds.
    rigging = {.Fails = true, .UsesOtherThread = true};
    Tap("settings/sign-in");
    EXPECT_THAT(TextOf("toast"), HasSubstr("Couldn't sign in"));
    EXPECT_EQ(Logged.Take("Failed to GetServerAuthCode"), 1);

    rigging.Fails = false;
    Tap("settings/sign-in");
    Advance(3);
    EXPECT_EQ(TextOf("play-games/player"), "Local player");
    EXPECT_FALSE(IsVisible("settings/sign-in"));
    Shoot("settings-signed-in");
    StartAtMenu();
    EXPECT_EQ(Gold(), 777);
    // The device's player is named in the player's language.
    Options.Settings.Locale = "ru";
    StartAtMenu();
    Tap("top-bar/settings");
    EXPECT_THAT(LatinWords(TextOf("play-games/player")), IsEmpty());
    Shoot("settings-signed-in-ru");
    Options.Settings.Locale = "en";

    // An anonymous login gives a new guest with the starting 250. Signing in from there must bring
    // back the account's 777 and not carry over the guest's gold.
    RunDebugAction("Firebase/Login/Anonymously");
    StartAtMenu();
    EXPECT_EQ(Gold(), 250);
    Tap("top-bar/settings");
    Tap("settings/sign-in");
    // HasPlayer is tested first, because Gold reads through the player and there may be none while
    // the profile is being changed.
    WaitUntil([&] { return Server().HasPlayer() && Gold() == 777; });
    WaitFor("tab-bar");
}

TEST_F(ServicesTest, TheFeedbackMailNamesTheProfileInThePlayersLanguage) {
    for (const char* locale : {"en", "ru"}) {
        Options.Settings.Locale = locale;
        StartAtMenu();
        // Declared inside the loop, so the English link cannot pass for the Russian one if the
        // second tap opens nothing.
        std::string link;
        Engine::Platform::LinkOpened().Subscribe([&](const std::string& opened) { link = opened; });
        Tap("top-bar/settings");
        Tap("settings/feedback");
        EXPECT_THAT(link, StartsWith("mailto:feedback@tarnwick.example?subject="));
        EXPECT_THAT(link, Not(HasSubstr("missing")));
        // What the player reads in the letter, without the id and the line of the version.
        const std::string letter =
            Engine::Url::Unescape(Strings::Replace(link.substr(link.find("?subject=") + 9), "&body=", "\r\n"));
        // The id goes first, since the letters among its hex digits could be taken for Latin
        // words. The cut at the last line that begins with "v" then drops the version.
        std::string words = std::regex_replace(letter, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"), "");
        words = words.substr(0, words.rfind("\r\nv"));
        if (*locale == 'r')
            EXPECT_THAT(LatinWords(words), IsEmpty()) << words;
        else
            EXPECT_THAT(words, HasSubstr("Tarnwick feedback (ID: )"));
    }
}

} // namespace
