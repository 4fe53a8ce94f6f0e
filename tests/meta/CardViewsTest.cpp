#include "meta/cards/CardViews.h"
#include "CardsFixture.h"
#include "base/Strings.h"
#include "meta/cards/UICard.h"
#include "meta/cards/UICardUpgradeInfo.h"
#include "meta/collection/UIListOfCards.h"
#include "model/units/UnitCollectionData.h"
#include "toolkit/pointer/PressTriggers.h"

namespace {

using Protocol::UnitType;

class CardViewsTest : public CardsFixture {
protected:
    /// The active children, each with its text if it is a label.
    static std::string Shown(const Component& view) {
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
    On("card", second);
    first->SetState(CardState::Selected);
    EXPECT_EQ(Shown(view), "");
    second->SetState(CardState::Selected);
    EXPECT_EQ(Shown(view), "glow");
    Off("card");
    second->SetState(CardState::Default);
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

    list.Setup(ListOf({MakeRef<CollectionUnitModel>(UnitOf({.base_hp = 30, .base_damage_max = 4, .level = 2})),
                       MakeRef<CollectionUnitModel>(UnitOf({.base_hp = 50, .level = 1, .type = UnitType::LEADER}))}));
    Step();
    EXPECT_EQ(Shown(list), "my-card my-card");
    EXPECT_EQ(Shown(*list.Cards()[0]), "level=1");
    EXPECT_EQ(Shown(*list.Cards()[1]), "bar heart hp=30 level=2");
    EXPECT_EQ(changes, 0);

    const auto leader = list.Cards()[0]->GetComponent<UISelectable>();
    const auto fighter = list.Cards()[1]->GetComponent<UISelectable>();
    fighter->SetIsSelected(true);
    leader->SetIsSelected(true);
    EXPECT_THAT(selection.ActiveSelection(), testing::ElementsAre(fighter, leader));
    EXPECT_TRUE(leader->GetComponent<Engine::Animator>()->CurrentState().Id == UIAnimatedSelectableCard::Selected);
    fighter->SetIsSelected(false);
    EXPECT_THAT(selection.ActiveSelection(), testing::ElementsAre(leader));

    list.Setup(nullptr);
    EXPECT_EQ(Shown(list), "");
    EXPECT_TRUE(selection.ActiveSelection().empty());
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
    metas->push_back(MakeRef<Protocol::UnitMeta>(Protocol::UnitMeta{.id = Protocol::UnitMetaId(1)}));
    units->SetItemsMeta(metas);

    On("unit", units->All()[0]);
    const Handle<GameObject> body = Scene::Find("body");
    On("unit", units->All()[0]);
    EXPECT_EQ(Scene::Find("body"), body);
    EXPECT_EQ(body->GetTransform().Position(), Vec3(1, 2, 3));
    Scene::Find("scene")->SetActive(false);
    EXPECT_FALSE(Scene::Find("body"));
}

} // namespace
