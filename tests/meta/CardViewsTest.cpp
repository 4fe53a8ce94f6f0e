/*
 * Builds small scenes from text, gives their card views a unit or a card, and checks which child
 * objects are active and what their labels say. Models reach the views through receiver nodes with
 * On, or through direct calls such as Setup and BindModel. Shown turns the state of a view into
 * one line of text, which most tests compare as a whole, so a part that is wrongly left visible
 * fails the test too. Several tests send a second model to the same view, because traces of the
 * first one are a risk there.
 */
#include "meta/cards/CardViews.h"
#include "CardsFixture.h"
#include "base/Strings.h"
#include "engine/ui/Image.h"
#include "meta/cards/UICard.h"
#include "meta/cards/UICardUpgradeInfo.h"
#include "meta/cards/UnitStatViews.h"
#include "meta/collection/UIListOfCards.h"
#include "model/units/UnitCollectionData.h"
#include "toolkit/pointer/PressTriggers.h"

namespace {

using Protocol::UnitType;

class CardViewsTest : public CardsFixture {
protected:
    /// The active children, each with its text if it is a label.
    static std::string Shown(const Component& view) {
        // Looks at direct children only, in scene order, and at each child's own active flag.
        // Labels nested deeper do not appear: a damage label inside bar is seen only as bar.
        List<std::string> parts;
        for (int i = 0; i < view.GetTransform().ChildCount(); ++i) {
            const GameObject& part = view.GetTransform().GetChild(i).GetGameObject();
            const auto label = part.GetComponent<Engine::Label>();
            if (part.IsActiveSelf())
                parts.push_back(label ? part.Name() + "=" + label->Text() : part.Name());
        }
        return Strings::Join(parts, " ");
    }
};

// With gains, health 100 to 120 shows 20. Damage 5 - 9 to 9 - 9 leaves the maximum as it was, so
// its arrow and gain stay hidden although the minimum rises. With absolute results, the view shows
// 120 and 9, and the damage arrow appears.
TEST_F(CardViewsTest, AnUpgradeShowsItsGainsOrItsResults) {
    Start(R"(
scene:
  type: Template
  RectTransform: {}
  UICardUpgradeInfo:
    { HealthActual: ^hp, HealthAfter: ^hp2, DamageActual: ^hit, DamageAfter: ^hit2, HealthArrow: ^a, DamageArrow: ^b }
  children: { hp: { Label: {} }, a: {}, hp2: { Label: {} }, hit: { Label: {} }, b: {}, hit2: { Label: {} } }
)");
    UICardUpgradeInfo& info = *Find<UICardUpgradeInfo>("scene");
    const auto from = UnitOf({.base_hp = 100, .base_damage_min = 5, .base_damage_max = 9});
    const auto to = UnitOf({.base_hp = 120, .base_damage_min = 9, .base_damage_max = 9});

    info.SetupUpgradeInfo(*from, to);
    EXPECT_EQ(Shown(info), "hp=100 a hp2=20 hit=5 - 9");
    info.ShowAbsoluteResultNumbers = true;
    info.SetupUpgradeInfo(*from, to);
    EXPECT_EQ(Shown(info), "hp=100 a hp2=120 hit=5 - 9 b hit2=9");
    // Plain Setup must also hide the arrows and results left by the upgrade above. The unit has no
    // damage, so that label goes as well.
    info.Setup(UnitOf({.base_hp = 7}));
    EXPECT_EQ(Shown(info), "hp=7");
}

TEST_F(CardViewsTest, AnInteractionViewFollowsOnlyItsLastCard) {
    Start(R"(
card: { type: CardReceiverNode }
scene:
  type: Template
  CardViewCardController: { Receiver: card }
  UICardInteractionView: { SelectedState: ^glow }
  children: { glow: {} }
)");
    const auto& view = *Find<UICardInteractionView>("scene");
    const auto first = CardOf({}), second = CardOf({});
    On("card", first);
    // Receiving the second card must end the subscription to the first. Otherwise selecting the
    // first, as below, would light the glow.
    On("card", second);
    first->SetState(CardState::Selected);
    EXPECT_EQ(Shown(view), "");
    second->SetState(CardState::Selected);
    EXPECT_EQ(Shown(view), "glow");
    // Taking the card away stops the view from following it but does not reset the view, so the
    // glow keeps its last state when the card returns to Default.
    Off("card");
    second->SetState(CardState::Default);
    EXPECT_EQ(Shown(view), "glow");
}

// The scene has no receiver node. The interaction view gets the card solely because the binder on
// the same object passes it on.
TEST_F(CardViewsTest, ABinderPassesItsCardToTheOtherViewsOfItsObject) {
    Start(R"(
scene:
  type: Template
  UICardViewBinder: {}
  UICardInteractionView: { SelectedState: ^glow }
  children: { glow: {} }
)");
    auto& binder = *Find<UICardViewBinder>("scene");
    const auto& view = *Find<UICardInteractionView>("scene");
    const auto card = CardOf({});
    binder.BindModel(card);
    card->SetState(CardState::Selected);
    EXPECT_EQ(Shown(view), "glow");
    // Unbinding must reach the other view too: the later change to Default is not followed, and
    // the glow stays on.
    binder.UnbindModel();
    card->SetState(CardState::Default);
    EXPECT_EQ(Shown(view), "glow");
}

TEST_F(CardViewsTest, AListMakesCardsAndTracksWhichAreSelected) {
    Start(R"(
card:
  type: Template
  RectTransform: {}
  UICard: { DamageBar: ^bar, DamageIcon: ^bar, Damage: ^hit, HealthIcon: ^heart, Health: ^hp, Level: ^level }
  Animator: { States: { Normal: {}, Selected: { Clip: { Length: 1 } } } }
  LongButtonPressedEventTrigger: { HoldTime: 1 }
  UISelectable: {}
  UIAnimatedSelectableCard: {}
  children: { bar: { children: { hit: { Label: {} } } }, heart: {}, hp: { Label: {} }, level: { Label: {} } }
scene:
  type: Template
  RectTransform: {}
  UIListOfCards: { BasicCardPrefab: card, LeaderCardPrefab: card, Sorter: { type: SorterByLevel }, NamePrefix: my- }
  UIMultiSelectListOfCards: {}
  children: { stray: {} }
)");
    UIListOfCards& list = *Find<UIListOfCards>("scene");
    UIMultiSelectListOfCards& selection = *Find<UIMultiSelectListOfCards>("scene");
    int changes = 0;
    selection.SelectionChanged.Subscribe([&changes] { ++changes; });

    // The leader is given second but has level 1, so sorting by level puts it first in Cards().
    list.Setup(ListOf({MakeRef<CollectionUnitModel>(UnitOf({.base_hp = 30, .base_damage_max = 4, .level = 2})),
                       MakeRef<CollectionUnitModel>(UnitOf({.base_hp = 50, .level = 1, .type = UnitType::LEADER}))}));
    Step();
    // The stray child that was in the scene beforehand must no longer show, and NamePrefix is put
    // before the prefab's name.
    EXPECT_EQ(Shown(list), "my-card my-card");
    // A leader shows neither health nor damage, although this one has 50 health. The ordinary unit
    // at index 1 shows both; its damage text sits inside bar.
    EXPECT_EQ(Shown(*list.Cards()[0]), "level=1");
    EXPECT_EQ(Shown(*list.Cards()[1]), "bar heart hp=30 level=2");
    EXPECT_EQ(changes, 0);

    const auto leader = list.Cards()[0]->GetComponent<UISelectable>();
    const auto fighter = list.Cards()[1]->GetComponent<UISelectable>();
    fighter->SetIsSelected(true);
    leader->SetIsSelected(true);
    // The selection keeps the order in which cards were selected, not their order in the list:
    // fighter is at index 1 but was chosen first.
    EXPECT_THAT(selection.ActiveSelection(), testing::ElementsAre(fighter, leader));
    EXPECT_TRUE(leader->GetComponent<Engine::Animator>()->CurrentState().Id == UIAnimatedSelectableCard::Selected);
    fighter->SetIsSelected(false);
    EXPECT_THAT(selection.ActiveSelection(), testing::ElementsAre(leader));

    // A null list empties the view, and the removed leader must leave the selection as well.
    list.Setup(nullptr);
    EXPECT_EQ(Shown(list), "");
    EXPECT_TRUE(selection.ActiveSelection().empty());
    // Two selections, one deselection and the removal of the selected leader make 4. Disabling the
    // component with nothing selected must not raise the event again.
    EXPECT_EQ(changes, 4);
    selection.SetEnabled(false);
    EXPECT_EQ(changes, 4);
}

TEST_F(CardViewsTest, AContainerBorrowsOneUnitAtATime) {
    Start(R"(
body: { type: Template }
units: { type: UnitCollectionData, Fallback: { Prefab: body } }
unit: { type: UnitReceiverNode }
scene: { type: Template, Transform: { Position: [1, 2, 3] }, UnitContainerController: { Receiver: unit, Units: units } }
)");
    const auto units = Assets::Get<Data::UnitCollectionData>("units");
    const auto metas = MakeRef<List<Ref<Protocol::UnitMeta>>>();
    // Unit 1 has no entry of its own in the catalogue, so its body comes from the prefab of
    // Fallback.
    metas->push_back(MakeRef<Protocol::UnitMeta>(Protocol::UnitMeta{.id = Protocol::UnitMetaId(1)}));
    units->SetItemsMeta(metas);

    On("unit", units->All()[0]);
    const Handle<GameObject> body = Scene::Find("body");
    // Sending the same unit again must end with the same body object in the scene, placed at the
    // container's position.
    On("unit", units->All()[0]);
    EXPECT_EQ(Scene::Find("body"), body);
    EXPECT_EQ(body->GetTransform().Position(), Vec3(1, 2, 3));
    // The container has to give the body back when it is switched off, or the body would stay in
    // the scene without its owner.
    Scene::Find("scene")->SetActive(false);
    EXPECT_FALSE(Scene::Find("body"));
}

TEST_F(CardViewsTest, ACardFollowsItsReceiverAndItsBadgeShowsTheFrameOfItsTier) {
    Start(R"(
card: { type: CardReceiverNode }
scene:
  type: Template
  RectTransform: {}
  CardController: { Receiver: card }
  UICard:
    { DamageBar: ^bar, DamageIcon: ^bar, Damage: ^hit, HealthIcon: ^hp, Health: ^hp, Level: ^level, UILevelIcon: ^badge }
  children:
    bar: { children: { hit: { Label: {} } } }
    hp: { Label: {} }
    level: { Label: {} }
    badge:
      UIUnitLevelIconView: { Level: ^number, BronzeRarityFrame: ^bronze, SilverRarityFrame: ^silver, GoldRarityFrame: ^gold }
      children: { number: { Label: {} }, bronze: {}, silver: {}, gold: {} }
)");
    // Each call sends a new card through the receiver to the same view. Damage is not set, so bar
    // stays hidden in all results.
    const auto show = [&](UnitType type, int tier) {
        On("card",
           MakeRef<CollectionUnitModel>(UnitOf({.base_hp = 30, .level = 12, .upgrade_tier = tier, .type = type})));
        return Shown(*Find<UICard>("scene"));
    };
    // A leader shows just its level. A boss adds the badge but still hides its 30 health, and an
    // ordinary unit shows all three.
    EXPECT_EQ(show(UnitType::LEADER, 1), "level=12");
    EXPECT_EQ(show(UnitType::BOSS, 1), "level=12 badge");
    // Tiers 1 and 3 have their own frames, bronze and gold. Tier 2 is silver, and so are 0 and 4,
    // which have no frame of their own. Silver stands between the others to show that the previous
    // frame is switched off.
    for (const auto& [tier, frame] :
         {std::pair{0, "silver"}, {1, "bronze"}, {2, "silver"}, {3, "gold"}, {4, "silver"}}) {
        EXPECT_EQ(show(UnitType::BASIC, tier), "hp=30 level=12 badge");
        EXPECT_EQ(Shown(*Find<UIUnitLevelIconView>("scene/badge")), Format("number=12 {}", frame));
    }
}

TEST_F(CardViewsTest, EachSmallViewShowsItsOwnPartOfTheAppearance) {
    // The English and Russian texts are the same, so the expected labels do not depend on the
    // current language.
    Start(R"(
Texts:
  type: StringTable
  Entries: { name: { en: Bud, ru: Bud }, action: { en: Bites, ru: Bites }, passive: { en: Grows, ru: Grows } }
unit: { type: UnitReceiverNode }
scene:
  type: Template
  RectTransform: {}
  UnitViewsController: { Unit: unit }
  UICardFace: {}
  UIUnitNameIconView: { NameLocalized: ^name, IconView: ^icon }
  UIUnitCosmeticView: { Container: ^hat, Image: ^hat }
  children:
    name: { Label: {} }
    action: { Label: {}, UIUnitActionDescriptionView: {} }
    passive: { Label: {}, UIUnitPassiveDescriptionView: {} }
    icon: { Image: {}, UIUnitIconView: {} }
    prize: { Image: {}, UIUnitRewardIconView: {} }
    hat: { Image: {} }
)");
    const auto unit = UnitOf({});
    // The look is filled in through this reference before the unit is sent, so the views find
    // texts and icons ready.
    Data::UnitAppearanceData& look = *unit->DefaultAppearance();
    look.LocalizeDisplayName = {"Texts", "name"};
    look.ActionDescription = {"Texts", "action"};
    look.PassiveDescription = {"Texts", "passive"};
    look.Icon = Picture("unit");
    look.RewardIcon = Picture("hat");

    On("unit", unit);
    // The hat is missing here because the look has no cosmetic condition yet, even though its
    // reward icon is set and already shown by prize.
    EXPECT_EQ(Shown(*Find<UICardFace>("scene")), "name=Bud action=Bites passive=Grows icon prize");
    EXPECT_EQ(Find<Engine::Image>("scene/icon")->GetSprite(), look.Icon);
    EXPECT_EQ(Find<Engine::Image>("scene/prize")->GetSprite(), look.RewardIcon);

    look.UnitCosmeticCondition = 7;
    // The condition was changed in place, which tells the views nothing; sending the unit again
    // makes them read it.
    On("unit", unit);
    EXPECT_TRUE(Scene::Find("scene/hat"));
    EXPECT_EQ(Find<Engine::Image>("scene/hat")->GetSprite(), look.RewardIcon);
    // These views need a unit: an input without a value throws and is not treated as clearing
    // them.
    EXPECT_THROW(On("unit"), ArgumentError);
}

TEST_F(CardViewsTest, TheClassMarkerHidesTheLockAgainForAnOwnedUnit) {
    Start(R"(
unit: { type: UnitReceiverNode }
scene:
  type: Template
  RectTransform: {}
  UnitViewsController: { Unit: unit }
  UICardFace: {}
  UnitClassGameObjectSelectorView: { Locked: ^lock, Attack: ^attack, Defense: ^defense, Support: ^support }
  children: { lock: {}, attack: {}, defense: {}, support: {} }
)");
    // The tier goes into the look, where Locked stands for a unit that is not owned. All calls
    // share one view, so each result also shows that the marker from the call before was hidden.
    const auto show = [&](Tier tier, Data::UnitClass unitClass) {
        const auto unit = UnitOf({}, tier);
        unit->DefaultAppearance()->Class = unitClass;
        On("unit", unit);
        return Shown(*Find<UICardFace>("scene"));
    };
    // The lock replaces the class marker. Going from Locked to Gold and back checks the change in
    // both directions.
    EXPECT_EQ(show(Tier::Locked, Data::UnitClass::Defense), "lock");
    EXPECT_EQ(show(Tier::Gold, Data::UnitClass::Defense), "defense");
    EXPECT_EQ(show(Tier::Locked, Data::UnitClass::Attack), "lock");
    EXPECT_EQ(show(Tier::Bronze, Data::UnitClass::Support), "support");
    EXPECT_THROW(show(Tier::Bronze, static_cast<Data::UnitClass>(3)), OutOfRangeError);
}

} // namespace
