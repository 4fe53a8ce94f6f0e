#include "protocol/messages/Collection.h"
#include "battle/units/UnitAnimation.h"
#include "engine/animation/Animator.h"
#include "engine/text/Localization.h"
#include "network/Connection.h"
#include "protocol/messages/Cheats.h"
#include "protocol/messages/Match.h"
#include "protocol/messages/MatchActions.h"
#include "protocol/messages/Matchmaking.h"
#include "support/SessionTest.h"

namespace {

using Protocol::C2SCheatAddCards;
using Protocol::UnitBase;
using testing::HasSubstr;
using testing::Not;

class CollectionTest : public SessionTest {
protected:
    /// Scrolls down until the card has a cell.
    Handle<GameObject> CellOf(const std::string& name) {
        const Target label = Target::Text(name, "grid");
        for (int turns = 0; turns < 30 && label.Matches().empty(); ++turns) {
            Scroll("grid", {0, -1});
            Advance(0.2);
        }
        ScrollTo(label);
        return FindObject(label)->GetTransform().Parent()->Parent()->GetGameObject();
    }

    void Open(const std::string& name) {
        Tap(CellOf(name));
        WaitForScreen("CardDetailsScreen");
        Advance(0.5);
    }

    void CloseDetails() {
        Tap("card-details/back");
        WaitForScreen("CollectionScreen");
        Advance(0.3);
    }

    std::string Title() { return TextOf("card-details/header/title"); }
    Transform& Turntable() { return FindObject("turntable")->GetTransform(); }
};

TEST_F(CollectionTest, ShowsTiersLocksAndBadges) {
    StartAtMenu();
    Send(C2SCheatAddCards{.base = UnitBase::DUMMY, .bronze = 4, .silver = 3});
    Send(C2SCheatAddCards{.base = UnitBase::BUMBLE_BEE, .silver = 2, .gold = 4});
    Send(C2SCheatAddCards{.base = UnitBase::SHROOMI, .diamond = 1});
    Send(C2SCheatAddCards{.base = UnitBase::GHOST, .bronze = 12});
    OpenTab("cards");
    EXPECT_THAT(TextOf("summary/count"), HasSubstr("7 |  / 14"));
    EXPECT_TRUE(IsVisible("tab-bar/cards/badge"));
    Screenshot("collection");

    const auto shows = [&](const std::string& name, std::string_view part) {
        return CellOf(name)->GetTransform().Find(Format("art/{}", part))->GetGameObject().IsActiveInHierarchy();
    };
    EXPECT_TRUE(shows("Patches", "frame/silver"));
    EXPECT_TRUE(shows("Bumble", "frame/gold"));
    EXPECT_TRUE(shows("Shroomi", "frame/diamond"));
    EXPECT_TRUE(shows("Wisp", "extras/badges/new"));
    EXPECT_FALSE(shows("Wisp", "extras/badges/upgradable"));
    Open("Wisp");
    CloseDetails();
    EXPECT_FALSE(shows("Wisp", "extras/badges/new"));
    EXPECT_TRUE(shows("Wisp", "extras/badges/upgradable"));
    EXPECT_FALSE(shows("Wisp", "lock"));
    EXPECT_TRUE(shows("Sunny", "lock"));
    EXPECT_FALSE(shows("Sunny", "health"));
    Screenshot("collection-end");

    // A card without copies shows its first level, as the shop does. Each page says what the next tier is.
    const struct {
        const char* Card;
        const char* Hint;
        const char* Health;
    } pages[] = {{"Sunny", nullptr, "260"},
                 {"Wisp", "to-silver", "250"},
                 {"Patches", "to-gold", nullptr},
                 {"Shroomi", "at-top", nullptr}};
    for (const auto& [card, hint, health] : pages) {
        Open(card);
        if (health) {
            EXPECT_EQ(TextOf("figures/health"), health) << card;
        }
        for (const char* each : {"to-silver", "to-gold", "to-diamond", "at-top"})
            EXPECT_EQ(IsVisible(Format("growth/copies/hint/{}", each)), hint && std::string_view(each) == hint)
                << card << " " << each;
        CloseDetails();
    }
    Open("Shroomi");
    EXPECT_THAT(TextOf("growth/copies/hint/at-top"), HasSubstr("Nothing comes next"));
    Screenshot("details-diamond");
}

TEST_F(CollectionTest, DraggingTheListOpensNoCard) {
    UsesTouch = true;
    StartAtMenu();
    OpenTab("cards");
    const Vec2 start = PointOf(CellOf("Bumble"));
    Drag(start, start + Vec2(0, 150));
    Advance(1);
    EXPECT_EQ(TopScreen(), "CollectionScreen");
}

TEST_F(CollectionTest, DetailsStepThroughTheCardsAndSpinTheUnit) {
    StartAtMenu();
    OpenTab("cards");
    Open("Patches");
    EXPECT_EQ(Title(), "Patches");
    EXPECT_FALSE(IsVisible("abilities/spell/area")) << "a spell that he casts on himself has no area to name";
    Advance(0.8);
    Screenshot("details");

    Engine::Animator& animator = *Find<UnitAnimation>("turntable")->Animator;
    const Engine::AnimatorId resting = animator.CurrentState().Id;
    const Vec2 unit = PointOf("turntable");
    Tap(unit);
    EXPECT_FALSE(animator.CurrentState().Id == resting) << "a tap makes it react";
    Drag(unit, unit + Vec2(60, 0));
    Advance(1);
    EXPECT_LT(Turntable().Forward().z, 0.9f);
    Screenshot("details-spun");

    Tap("card-details/previous");
    EXPECT_EQ(Title(), "Bud");
    EXPECT_EQ(TextOf("abilities/spell/area"), "1x1 | Area") << "the size of the spell's area comes with its caption";
    EXPECT_GT(Turntable().Forward().z, 0.99f);
    EXPECT_EQ(Turntable().ChildCount(), 1);
    EXPECT_FALSE(IsVisible("abilities/passive"));

    Tap("card-details/previous");
    EXPECT_EQ(Title(), "Cepheus");
    EXPECT_TRUE(IsVisible("locked-note"));
    EXPECT_TRUE(IsVisible("figures/unknown"));
    Advance(0.8);
    Screenshot("details-locked");

    Tap("card-details/previous");
    EXPECT_EQ(Title(), "Leo");
    EXPECT_FALSE(IsVisible("locked-note"));
    EXPECT_FALSE(IsVisible("figures/unknown"));
    EXPECT_FALSE(IsVisible("copies"));
    Engine::Localization::SelectLocale("ru");
    Advance(0.8);
    EXPECT_EQ(TextOf("abilities/spell/area"), "1x3 | Область");
    Screenshot("details-leader");
    Engine::Localization::SelectLocale("en");

    Tap("card-details/previous");
    EXPECT_EQ(Title(), "Sunny");
    Tap("card-details/next");
    EXPECT_EQ(Title(), "Leo");
    CloseDetails();
}

TEST_F(CollectionTest, AnUpgradeIsCelebratedKeptAndFeltInTheNextMatch) {
    StartAtMenu();
    Server().Player().Profile().FindCard(UnitBase::BUD)->bronze = 12;
    Server().Player().Sync();
    OpenTab("cards");
    Open("Bud");
    const int healthBefore = std::stoi(TextOf("figures/health"));
    Screenshot("details-upgradable");

    Tap("copies/upgrade");
    WaitFor("upgrade-celebration");
    Advance(1.4);
    Screenshot("upgrade");
    const int health = std::stoi(TextOf("gains/health/to"));
    EXPECT_GT(health, healthBefore);
    EXPECT_EQ(TextOf("gains/level"), "Level | 1 | 2");
    EXPECT_THAT(TextOf("upgrade-celebration"), HasSubstr("Silver tier!"));
    Tap("upgrade-celebration/done");
    WaitUntilGone("upgrade-celebration");
    EXPECT_EQ(TextOf("figures/health"), std::to_string(health));
    EXPECT_EQ(TextOf("copies/bars"), "2 / 10 | 1 / 10");

    Tap("copies/upgrade");
    Advance(0.5);
    EXPECT_FALSE(IsVisible("upgrade-celebration")) << "two copies are not enough";

    StartAtMenu();
    Ref<Protocol::FieldState> field;
    Network::Connection::Instance()->MessageHandler.S2CGameFieldUpdated.Subscribe(
        [&field](const Ref<Protocol::S2CGameFieldUpdated>& update) { field = update->field; });
    Send(Protocol::C2SStartMatchmaking{.queue_type = Protocol::QueueType::BOT_MATCH});
    Advance(9);
    Send(Protocol::C2SGamePlaceCardAuto{.unit_base = UnitBase::BUD});
    List<int> healths;
    for (const auto& slot : *field->slots)
        if (slot->unit)
            healths.push_back(slot->unit->hp);
    EXPECT_THAT(healths, testing::Contains(health));
}

TEST_F(CollectionTest, ALostLinkClosesTheDetailsAndTheCelebration) {
    StartAtMenu();
    Send(C2SCheatAddCards{.base = UnitBase::BUD, .bronze = 10});
    OpenTab("cards");
    Open("Bud");
    Tap("copies/upgrade");
    WaitFor("upgrade-celebration");
    Server().CutLinks();
    WaitUntilGone("upgrade-celebration");
    EXPECT_FALSE(IsVisible("card-details"));
    EXPECT_FALSE(Turntable().GetGameObject().IsActiveInHierarchy());
}

TEST_F(CollectionTest, ReadsWellInRussianOnAWideAndOnATallScreen) {
    Options.Settings.Locale = "ru";
    StartAtMenu();
    Send(C2SCheatAddCards{.base = UnitBase::SEED, .bronze = 10, .silver = 1});
    for (const auto& [size, name] : {std::pair{Vec2Int(720, 960), "wide"}, {Vec2Int(432, 1008), "tall"}}) {
        Resize(size);
        OpenTab("cards");
        Screenshot(Format("collection-ru-{}", name));
        Open("Зёрнышко");
        EXPECT_THAT(TextOf("copies/upgrade"), "Улучшить");
        Screenshot(Format("details-ru-{}", name));
        CloseDetails();
    }
    Send(Protocol::C2SUpgradeUnit{.unit = UnitBase::SEED});
    Advance(1.5);
    EXPECT_THAT(TextOf("upgrade-celebration"), Not(HasSubstr("ранг"))) << "it was silver already";
    Screenshot("upgrade-ru");
}

} // namespace
