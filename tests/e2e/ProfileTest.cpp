/*
 * Plays through the profile screen, the rename form and the text fields as a player would, by taps
 * and keys, and checks both what is drawn and what the server then holds. Each test starts at the
 * menu; starting there a second time is the restart that shows a choice was stored. Some tests
 * write straight into the server's profile and then open a screen or deliver a message so that the
 * client learns of it. The line-up checks share the fixture's readers of the row and of the level
 * markers.
 */
#include "protocol/messages/Profile.h"
#include "base/PerRun.h"
#include "base/Strings.h"
#include "board/Node.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "engine/text/Localization.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInput.h"
#include "protocol/messages/Cheats.h"
#include "support/SessionTest.h"
#include "support/Templates.h"

namespace {

using Protocol::SlotMetaId;
using Protocol::UnitBase;
using testing::HasSubstr;

class ProfileTest : public SessionTest {
protected:
    void OpenProfile() {
        Tap("top-bar/profile");
        WaitForScreen("ProfileScreen");
        Advance(0.5);
    }

    // Ends on the profile screen again, so that picks can follow one another. Waiting for the tick
    // means that a choice which was not taken up fails here, with its option in the path, and not
    // at a later check of a sprite.
    void Pick(const std::string& kind, int option) {
        Tap("edit/pick-" + kind);
        Tap(Format("picker/option[{}]", option));
        WaitFor(Format("picker/option[{}]/tick", option));
        Advance(0.4);
        Screenshot("picker-" + kind);
        Tap("picker/close");
        WaitForScreen("ProfileScreen");
    }

    std::string SpriteOf(const Target& target) { return Find<Engine::Image>(target)->GetSprite()->Name(); }

    static Ref<Protocol::Deck> DeckOf(const List<std::tuple<UnitBase, int, SlotMetaId>>& units) {
        const Ref<Protocol::Deck> deck = Protocol::Deck::WithEmptyLists();
        for (const auto& [base, level, slot] : units) {
            // The id packs unit and level into one number, base times 1000 plus level: a base of 3
            // at level 112 gives 3112. A level must stay below 1000, or it would read as part of
            // the next base.
            const Protocol::UnitMetaId id(static_cast<int>(base) * 1000 + level);
            deck->units->push_back(MakeRef<Protocol::DeckUnit>(Protocol::DeckUnit{.unit_id = id, .slot_id = slot}));
        }
        return deck;
    }

    /// Where the badges over the units' heads are, in the order of the markers.
    List<Rect> MarkerRects() {
        // Inactive markers are skipped, so the count is that of the badges on show, and an index
        // in the result need not be the index of the child.
        List<Rect> rects;
        const Transform& markers = FindObject("markers")->GetTransform();
        for (int i = 0; i < markers.ChildCount(); ++i)
            if (markers.GetChild(i).GetGameObject().IsActiveInHierarchy())
                rects.push_back(Engine::RectTransform::From(*markers.GetChild(i).Find("level"))->WorldRect());
        return rects;
    }

    /// Who stands on each place of the row, from the left.
    List<std::string> Row() {
        List<std::string> names;
        const Transform& row = FindObject("line-up-stage/row")->GetTransform();
        // An empty place adds an empty string instead of being left out, so an index in the result
        // is also the place in the row.
        for (int i = 0; i < row.ChildCount(); ++i)
            names.push_back(row.GetChild(i).ChildCount() > 0 ? row.GetChild(i).GetChild(0).Name() : "");
        return names;
    }
};

TEST_F(ProfileTest, ChosenCosmeticsShowAndOutlastARestart) {
    StartAtMenu();
    Send(Protocol::C2SCheatProfileAvatarsTitlesBanners{});
    OpenProfile();
    EXPECT_TRUE(IsVisible("line-up/empty"));
    Screenshot("profile-new");
    Pick("avatar", 6);
    Pick("banner", 2);
    Pick("title", 3);
    EXPECT_EQ(SpriteOf("profile-page/plate"), "sunset");

    // Starting again drops what the client held in memory. The avatar is checked on the top bar
    // first, before the profile screen has been opened in this run.
    StartAtMenu();
    EXPECT_EQ(SpriteOf("top-bar/avatar/portrait"), "da-bomb");
    OpenProfile();
    EXPECT_EQ(SpriteOf("profile-page/plate"), "sunset");
    EXPECT_EQ(TextOf("profile-page/plate/title"), "Melon Baron");
}

TEST_F(ProfileTest, TheLineUpStandsInTheOrderOfItsSlots) {
    using enum SlotMetaId;
    StartAtMenu();
    Standin::Profile& profile = Server().Player().Profile();
    profile.stats->games_played = 1234;
    profile.league = Protocol::LeagueMetaId::SILVER;
    // The units are listed out of order on purpose of the check below. The row goes by the second
    // number of the slot, and within it from the higher first number to the lower: DUMMY in 4_1
    // stands before SEED in 2_1, then come BUD in 2_2 and SHROOMI in 3_3.
    profile.deck = DeckOf({{UnitBase::BUD, 1, SLOT_2_2},
                           {UnitBase::LEO, 1, SLOT_1_2},
                           {UnitBase::DUMMY, 1, SLOT_4_1},
                           {UnitBase::GHOST, 1, SLOT_4_4},
                           {UnitBase::SEED, 1, SLOT_2_1},
                           {UnitBase::SHROOMI, 1, SLOT_3_3}});
    Send(Protocol::C2SCheatAddCards{.base = UnitBase::BUD, .silver = 4});
    Advance(0.5);
    Screenshot("home-deck");
    OpenProfile();
    Screenshot("profile");
    EXPECT_THAT(TextOf("statistics/played"), HasSubstr("1 234"));
    EXPECT_EQ(TextOf("profile-page/plate/league"), "Silver League");
    // Wisp is not in the collection, and Bud has grown since.
    EXPECT_THAT(Row(), testing::ElementsAre("", "", "dummy", "seed", "bud", "shroomi", ""));
    // The deck's id gives Bud level 1, but the marker reads 5. The level therefore follows the
    // player's cards, to which four silver ones were added above, and not the number stored in the
    // deck.
    EXPECT_EQ(TextOf("markers"), "1 | 1 | 5 | 1");

    // Bud is third among the markers but fifth in the row, since the first two places are empty.
    // The unit's world position is projected to the screen to compare it with the marker: at most
    // 20 to the side, and more than 40 above the feet.
    const Vec3 feet = Engine::Camera::Main()->WorldToScreenPoint(FindObject("place-5")->GetTransform().Position());
    const Vec3 marker = FindObject("marker[2]")->GetTransform().Position();
    EXPECT_NEAR(marker.x, feet.x, 20);
    EXPECT_GT(marker.y, feet.y + 40);

    Tap("profile-page/back");
    WaitForScreen("HomeScreen");
    EXPECT_THAT(Row(), testing::Each(""));
}

// Ctrl+A in the name field takes the whole name, and what is typed next replaces it.
TEST_F(ProfileTest, ANewNameTypedOverTheSelectedOneReplacesIt) {
    StartAtMenu();
    const struct {
        Vec2Int Size;
        const char* Locale;
        const char* Name;
    } renames[] = {
        {{480, 1120}, "en", "Ann"}, {{720, 960}, "en", "Bea"}, {{480, 1120}, "ru", "Аня"}, {{720, 960}, "ru", "Вера"}};
    // The renames build on each other: in the second round the field opens with "Ann", so a
    // selection that failed to cover the whole name would leave some of it beside "Bea".
    for (const auto& [size, locale, name] : renames) {
        Resize(size);
        Engine::Localization::SelectLocale(locale);
        Tap("top-bar/settings");
        Tap("settings/rename");
        Tap("popup/field");
        HitKey(Engine::Key::A, true);
        Advance(0.3);
        Screenshot(Format("rename-selected-{}x{}-{}", size.x, size.y, locale));
        Type(name);
        EXPECT_EQ(TextOf("popup/field"), name);
        Tap("popup/submit");
        // The server's copy proves that the name was saved. The popup and the toast must then be
        // gone before the next round resizes the window and taps the top bar again.
        WaitUntil([&] { return Server().Player().Profile().name == name; });
        WaitUntilGone("popup/field");
        WaitUntilGone("toast");
    }
}

// What a player types, others see. Whichever field it is typed in, a character that no face of the font has is refused
// there: a melon and a face that melts, among a smile and letters that the font draws. A name that the server holds
// with one, typed before or on another device, draws it as the sign that a character stands there, not as an empty box.
TEST_F(ProfileTest, EveryTextFieldTakesOnlyWhatTheFontDraws) {
    StartAtMenu();
    const Handle<Transform> canvas = Scene::FindComponent<Engine::Canvas>()->GetTransform();
    int fields = 0;
    for (const Handle<GameObject>& original : Templates()) {
        // Passing true also finds fields on inactive children, so a template is not passed over
        // because its field starts hidden. The search in the live copy below leaves the flag out
        // and types into the fields found that way.
        if (original->GetComponentsInChildren<Engine::TextInput>(true).empty())
            continue;
        const Handle<GameObject> copy = Instantiate(original, canvas);
        copy->SetActive(true);
        Advance(0.6);
        for (const Handle<Engine::TextInput>& field : copy->GetComponentsInChildren<Engine::TextInput>()) {
            // Clearing the field first makes the expected text exactly what the typing adds,
            // whatever the template held.
            field->SetText("");
            Tap(field);
            Type("Ab\U0001F349\U0001FAE0\U0001F600\u00E9");
            EXPECT_EQ(field->Text(), "Ab\U0001F600\u00E9") << "in " << Strings::Join(VisibleTexts(*copy), " | ");
            ++fields;
        }
        Destroy(copy);
        Step();
    }
    // Without this count the test would also pass if no template had a text field and the loop
    // checked nothing.
    EXPECT_GE(fields, 2) << "the name's and the promotion code's";

    // The message brings the name from the server and so goes round the input field's filter. The
    // label keeps the melon in its text; glyph index 0 is a font's missing-glyph box, which is why
    // the loop below rules it out.
    Receive(Protocol::S2CNameUpdated{.name = "Ab\U0001F349"});
    WaitFor(Target::Text("Ab\U0001F349", "top-bar"));
    const Handle<Engine::Label> name = Find<Engine::Label>(Target::Text("Ab\U0001F349", "top-bar"));
    // The label shapes each character as the font finds it.
    for (const char32_t character : Engine::DecodeUtf8(name->Text()))
        EXPECT_NE(PerRun<Engine::Font>().Find(character).Index, 0u) << "a box in the name";
    Screenshot("name-with-a-melon");
}

// A name that the server holds with a character that no face draws stays whole in the rename form, and saving the form
// unchanged keeps it.
TEST_F(ProfileTest, TheRenameFormKeepsANameThatTheFontCannotDraw) {
    StartAtMenu();
    const std::string name = "Wren\U0001F349";
    Server().Player().Profile().name = name;
    Receive(Protocol::S2CNameUpdated{.name = name});
    WaitFor(Target::Text(name, "top-bar"));
    Tap("top-bar/settings");
    Tap("settings/rename");
    Advance(0.5);
    Screenshot("rename-a-name-with-a-melon");
    EXPECT_EQ(Find<Engine::TextInput>("popup/field")->Text(), name);

    // The server's name is changed behind the form's back. If submitting an untouched form sent
    // nothing, "Someone" would remain and the last check would fail.
    Server().Player().Profile().name = "Someone";
    Tap("popup/submit");
    WaitUntilGone("popup/field");
    EXPECT_EQ(Server().Player().Profile().name, name);
}

TEST_F(ProfileTest, ShowsSomebodyElseUntilItIsLeft) {
    using enum SlotMetaId;
    // The locale is set before the start, so the whole run is in Russian from its first screen.
    Options.Settings.Locale = "ru";
    StartAtMenu();
    const Ref<Protocol::PublicProfile> rival = Server().Player().Profile().ToPublic();
    // The tags must appear as typed characters: the plate is later expected to read the whole
    // string, markup included.
    rival->name = "<b>Thistle</b>";
    rival->banner = Protocol::BannerMetaId(5);
    rival->league = Protocol::LeagueMetaId::SILVER;
    // Counts of many digits, which must fit their tiles and the plate.
    rival->crowns = 1'234'567;
    rival->pvp_rating = 98'765;
    rival->collection_level = 4'321;
    // This is the largest value of a signed 32-bit integer, so it is also the longest count such a
    // field can show.
    rival->stats->games_played = 2'147'483'647;
    rival->stats->units_killed = 765'432;
    rival->deck = DeckOf({{UnitBase::CEPHEUS, 1, SLOT_1_2},
                          {UnitBase::GHOST, 30, SLOT_2_1},
                          {UnitBase::CACTO, 2, SLOT_3_1},
                          {UnitBase::SUNNY, 112, SLOT_2_2},
                          {UnitBase::SHELL, 1, SLOT_4_2},
                          {UnitBase::DA_BOMB, 7, SLOT_2_3},
                          {UnitBase::SPICY_DEVIL, 1, SLOT_3_3},
                          {UnitBase::HEALTHY_ANGEL, 1, SLOT_2_4}});
    // The visit is started by activating the node's port with the rival's profile, in place of a
    // tap on another player.
    Assets::Get<Board::Node>("profile/visit")->OnPortActivated(Board::Scope::Global.Child(1), 0, rival);
    WaitForScreen("ProfileScreen");
    Advance(0.5);
    Screenshot("profile-visit");
    for (const Vec2Int size : {Vec2Int(720, 960), {480, 1120}, {540, 960}}) {
        Resize(size);
        Advance(0.3);
        Screenshot(Format("profile-visit-{}x{}", size.x, size.y));
        const List<Rect> badges = MarkerRects();
        // The deck has eight units but seven badges are expected, as many as the row has places.
        // The assertion comes before the pairs are compared, because too short a list would let
        // the overlap check pass with little or nothing to compare. Seven badges make 21 pairs at
        // each size.
        ASSERT_EQ(badges.Count(), 7);
        for (int i = 0; i < badges.Count(); ++i)
            for (int j = i + 1; j < badges.Count(); ++j)
                EXPECT_FALSE(badges[i].Overlaps(badges[j])) << size.x << "x" << size.y << ": " << i << " and " << j;
    }
    EXPECT_EQ(TextOf("profile-page/plate/name"), "<b>Thistle</b>");
    EXPECT_EQ(TextOf("markers"), "2 | 30 | 1 | 112 | 1 | 7 | 1");
    EXPECT_FALSE(IsVisible("profile-page/edit"));

    // Opening the player's own profile after the visit shows that nothing of the rival stays
    // behind: the name is the player's, the edit button is back and the row is empty.
    Tap("profile-page/back");
    OpenProfile();
    Screenshot("profile-ru");
    EXPECT_EQ(TextOf("profile-page/plate/name"), Server().Player().Profile().name);
    EXPECT_TRUE(IsVisible("profile-page/edit"));
    EXPECT_THAT(Row(), testing::Each(""));
}

} // namespace
