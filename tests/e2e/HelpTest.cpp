/*
 * Checks the help book against its own data and against the texts used on other screens, in
 * English and Russian. Two tests turn pages, in the whole book and in the popup that shows one
 * chapter; the other two compare strings without opening any page.
 */
#include "base/Strings.h"
#include "engine/assets/Assets.h"
#include "engine/text/Localization.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "support/SessionTest.h"
#include "tutorial/help/AlmanacData.h"

namespace {

using HelpTest = SessionTest;

TEST_F(HelpTest, TheArrowsGoRoundTheWholeBookAndTheContentsFollow) {
    StartAtMenu();
    Tap("home-page/help");
    // Walks the book's data and the open page side by side, one tap on the arrow for each page, so
    // a page added to the data is covered without a change here. The fixed headings further down
    // do depend on the order of the pages.
    for (const auto& chapter : Assets::Get<Almanac::AlmanacCollectionData>("help/book")->Items) {
        for (const auto& page : chapter->Tabs) {
            Advance(0.5);
            EXPECT_EQ(TextOf("help-page/leaf/heading"), page->Label.Text());
            // The label sits inside its entry, so the search climbs to the nearest Image, whose
            // sprite shows that the entry is the current one.
            const auto entry =
                WaitFor(Target::Text(page->Label.Text(), "contents"))->GetComponentInParent<Engine::Image>();
            EXPECT_EQ(entry->GetSprite()->Name(), "tile-gold");
            Screenshot("help-" + page->TutorialIcon->Name());
            Tap("help-page/next");
        }
    }
    // The loop has tapped once on the last page too, which leads round to the first.
    EXPECT_EQ(TextOf("help-page/leaf/heading"), "Rounds");

    Advance(0.5);
    Tap("contents/entry[1]");
    EXPECT_EQ(TextOf("help-page/leaf/heading"), "Placing units");
    Tap("help-page/previous");
    // The first tap goes back from the second page to the first, this one round to the last.
    Tap("help-page/previous");
    // The book stays open while the locale changes, so the page on show has to follow it.
    Engine::Localization::SelectLocale("ru");
    EXPECT_EQ(TextOf("help-page/leaf/heading"), "Цели команды") << "the last page of the last chapter";
    Tap("help-page/back");
    WaitForScreen("HomeScreen");
}

TEST_F(HelpTest, TheBookHasAChapterForEachFeatureThatTheRoadOpensInTheFirstDays) {
    StartAtMenu();
    const auto& book = Assets::Get<Almanac::AlmanacCollectionData>("help/book")->Items;
    for (const char* locale : {"en", "ru"}) {
        Engine::Localization::SelectLocale(locale);
        // Gathered anew for each locale, because Text() answers in the one that is selected.
        List<std::string> headers;
        for (const auto& chapter : book)
            headers.push_back(chapter->Header.Text());
        // Each chapter is headed as the feature's own screen is.
        for (const char* feature : {"Daily", "Challenges", "Teams"})
            EXPECT_TRUE(headers.Contains(Engine::StringTable::Find(feature)->Text("title")))
                << locale << ": " << feature << " in " << Strings::Join(headers, ", ");
    }
}

TEST_F(HelpTest, TheBookAndTheGuideCallThingsByTheNamesOnTheScreen) {
    StartAtMenu();
    // Lowers whole characters, not bytes: a Cyrillic letter takes two bytes in UTF-8, and lowering
    // byte by byte would miss it.
    const auto lower = [](const std::string& text) {
        std::u32string characters = Engine::DecodeUtf8(text);
        std::ranges::transform(characters, characters.begin(), [](char32_t c) { return Engine::ToLower(c); });
        return Engine::EncodeUtf8(characters);
    };
    const auto text = [](const char* table, const char* key) { return Engine::StringTable::Find(table)->Text(key); };
    // A text, and the label of the button or heading that it speaks of.
    const std::array<std::array<const char*, 4>, 4> cases{{
        {"Tutorial", "press-play", "Battle", "play"},
        {"Help", "crowns-text", "Battle", "practice"},
        {"Help", "league-text", "Leaderboard", "duel"},
        {"Help", "league-text", "Leaderboard", "gather"},
    }};
    for (const char* locale : {"en", "ru"}) {
        Engine::Localization::SelectLocale(locale);
        for (const auto& [table, key, otherTable, otherKey] : cases)
            EXPECT_THAT(lower(text(table, key)), testing::HasSubstr(lower(text(otherTable, otherKey))))
                << locale << ": " << key << " and " << otherKey;
    }
}

TEST_F(HelpTest, AnInfoButtonOpensItsChapterAlone) {
    StartAtMenu();
    OpenTab("garden");
    Screenshot("help-garden");
    Tap("info");
    // The chapter has two pages, so the second tap on the arrow leads round to the first, and the
    // third leaves "Upgrades" on show.
    for (const char* heading : {"Melons and seeds", "Upgrades", "Melons and seeds"}) {
        EXPECT_EQ(TextOf("help-popup/leaf/heading"), heading);
        Tap("help-popup/next");
    }
    Screenshot("help-chapter");
    Tap("help-popup/close");
    Tap("garden-page/patch"); // the melons in the patch above the stall
    // The popup was closed on "Upgrades", so this also shows that it opens at the start of its
    // chapter and not where it was left.
    EXPECT_EQ(TextOf("help-popup/leaf/heading"), "Melons and seeds");
    Tap("help-popup/close");

    OpenTab("home");
    Tap("home-page/trophy-road");
    Tap("road-page/info");
    EXPECT_EQ(TextOf("help-popup/leaf/heading"), "Crowns");
}

} // namespace
