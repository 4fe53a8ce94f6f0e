/*
 * Tests the garden's lootbox groups, melon, thorns, card backs, tap zone and reward panel. The
 * group selector is checked through its published outputs, the others through components found in
 * a small running scene. Much depends on time: Step and Advance move the scene forward, and
 * switching an object or component off and on must bring back its starting state. Events such as a
 * long press are raised directly on the trigger, without a real pointer.
 */
#include "CardsFixture.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "meta/garden/CardFromLootbox.h"
#include "meta/garden/GardenNodes.h"
#include "meta/garden/Melon.h"
#include "meta/garden/UILootboxTapZone.h"
#include "meta/rewards/LootboxViews.h"
#include "toolkit/pointer/PressTriggers.h"

namespace {

using enum Protocol::LootboxMetaId;
using testing::EndsWith;

class GardenTest : public CardsFixture {
protected:
    // Repeated ids are kept as separate lootboxes, so a group can hold more than one.
    static Ref<LootboxList> Lootboxes(std::initializer_list<Protocol::LootboxMetaId> ids) {
        const auto lootboxes = MakeRef<LootboxList>();
        for (const Protocol::LootboxMetaId id : ids)
            lootboxes->push_back(MakeRef<Protocol::Lootbox>(Protocol::Lootbox{.meta_id = id}));
        return lootboxes;
    }

    // Usable only while a group is selected, since it reads through the CurrentGroup pointer.
    // Cases that clear the group call On directly.
    std::string GroupAfter(const std::string& input, const Value& value = {}) {
        On(input, value);
        const auto group = Probed("CurrentGroup").Get<Ref<GardenLootboxGroup>>();
        return Format("{} {}", group->Id, group->Count());
    }
};

TEST_F(GardenTest, GroupsFollowTheCatalogueAndPageInACircle) {
    StartProbed("{ type: GardenLootboxGroupSelectorNode, Lootboxes: lootboxes }",
                "lootboxes: { type: LootboxCollectionData, Fallback: {}, Items: [{ Id: BASIC }, { Id: SILVER }, { Id: "
                "GOLDEN }] }");
    // The groups follow the catalogue's order, BASIC, SILVER, GOLDEN, and not the order of the
    // lootboxes. AD is not in the catalogue and gets no group. Prev from BASIC therefore wraps to
    // GOLDEN, and Next wraps back.
    EXPECT_EQ(GroupAfter("node.Lootboxes", Lootboxes({SILVER, GOLDEN, BASIC, AD, SILVER})), "BASIC 1");
    EXPECT_EQ(GroupAfter("node.Prev"), "GOLDEN 1");
    EXPECT_EQ(GroupAfter("node.Next"), "BASIC 1");
    // Both SILVER lootboxes fall into one group, so paging counts them as one stop.
    EXPECT_EQ(GroupAfter("node.Next"), "SILVER 2");

    // A single group leaves nothing to page to: Next publishes nothing, not even the same group
    // again.
    EXPECT_THAT(On("node.Lootboxes", Lootboxes({GOLDEN})), EndsWith("GroupSelectionAvailable-"));
    EXPECT_EQ(On("node.Next"), "");
    // The list is not empty, but AD belongs to no group, so it counts as having no lootboxes.
    EXPECT_EQ(On("node.Lootboxes", Lootboxes({AD})), "NoLootboxes+ CurrentGroup- GroupSelectionAvailable-");
}

TEST_F(GardenTest, AMelonBurstsFromItsCentreAndIsWholeAgainWhenEnabled) {
    Start(R"(
scene:
  type: Template
  Transform: { Position: [5, 0, 0] }
  Melon: { MelonExploder: ^pieces }
  children:
    pieces:
      MelonExploder: { Impulse: 3 }
      children:
        core: { Rigidbody: {} }
        rind: { Transform: { Position: [0, 0, 2] }, Rigidbody: {} }
)");
    const auto melon = Find<Melon>("scene");
    const auto core = Find<Engine::Rigidbody>("core"), rind = Find<Engine::Rigidbody>("rind");
    // The second pass finds the melon after it has burst and its pieces have moved for a second.
    // The same checks pass only if enabling it puts the pieces back and hides them.
    for (int opening = 0; opening < 2; ++opening) {
        Step();
        EXPECT_FALSE(rind->GetGameObject().IsActiveInHierarchy());
        EXPECT_EQ(rind->GetTransform().Position(), Vec3(5, 0, 2));
        melon->Explode();
        // The rind lies at (0, 0, 2) from the centre. Only the direction counts: scaled to length
        // 1 and multiplied by the impulse 3, it gives (0, 0, 3), not 6.
        EXPECT_EQ(rind->Velocity(), Vec3(0, 0, 3));
        // The core sits exactly at the centre and has no direction to fly in. It must get zero
        // velocity and not the result of dividing by a zero length.
        EXPECT_EQ(core->Velocity(), Vec3(0));
        EXPECT_FALSE(core->IsKinematic());
        Advance(1);
        melon->GetGameObject().SetActive(false);
        melon->GetGameObject().SetActive(true);
    }
}

TEST_F(GardenTest, ThornsTakeTwiceTheirTimeAroundAFrozenMelon) {
    Start(R"(
grow: { type: AnimationClip, Length: 10 }
scene:
  type: Template
  Animator: { States: { grow: grow } }
  ThornAnimation: { TotalTimeToGrow: 5, RelativeGrowTime: 0.1, MelonAnimation: ^melon, GrowClip: grow }
  children:
    melon: { MelonAnimation: {}, Animator: { States: { idle: grow, Lootbox open Grow: grow } } }
)");
    Advance(3);
    // The comparison allows a small tolerance for the thorns, whereas the melon's time below must
    // be exactly zero.
    EXPECT_NEAR(Find<Engine::Animator>("scene")->CurrentState().NormalizedTime, 0.5f, 0.01f);
    const auto melon = Find<Engine::Animator>("melon")->CurrentState();
    // The melon must have left its idle state for the opening one and be held at its start,
    // although three seconds have passed.
    EXPECT_EQ(melon.Id, Engine::AnimatorId("Lootbox open Grow"));
    EXPECT_EQ(melon.NormalizedTime, 0);
}

TEST_F(GardenTest, ACardFromAMelonShowsTheBackOfItsTierAndDiamondsShowBronze) {
    Start(R"(
card: { type: CardReceiverNode }
scene:
  type: Template
  RectTransform: {}
  Animator: { States: { Initial: {} } }
  CardFromLootbox: { Receiver: card, BackfaceRenderer: ^back }
  children: { back: { RectTransform: {}, Image: {} } }
)");
    const auto component = Find<CardFromLootbox>("scene");
    // The sprites are made in code, so they are assigned after the scene starts but before the
    // first card arrives.
    component->BronzeSprite = Picture("bronze");
    component->SilverSprite = Picture("silver");
    component->GoldenSprite = Picture("gold");
    // One component takes all five cards in turn. Tier 4 has no sprite of its own and shows
    // bronze; the silver after it proves that the back still changes afterwards.
    for (const auto& [tier, back] :
         {std::pair{1, "bronze"}, {2, "silver"}, {3, "gold"}, {4, "bronze"}, {2, "silver"}}) {
        // The tier is set both here and in the look, so the card is consistent wherever its tier
        // is read.
        const Protocol::UnitMeta meta{
            .id = Protocol::UnitMetaId(tier), .base = Protocol::UnitBase::BUD, .level = 1, .upgrade_tier = tier};
        On("card", MakeRef<CollectionUnitModel>(UnitOf(meta, static_cast<Tier>(tier))));
        EXPECT_EQ(component->BackfaceRenderer->GetSprite()->Name(), back) << "tier " << tier;
    }
}

TEST_F(GardenTest, TheTapZoneIsPressedFromALongPressUntilThePointerLeaves) {
    Start("scene: { type: Template, LongButtonPressedEventTrigger: { HoldTime: 1 }, UILootboxTapZone: {} }");
    const auto zone = Find<UILootboxTapZone>("scene");
    const auto trigger = Find<LongButtonPressedEventTrigger>("scene");
    zone->Setup(Lootboxes({BASIC})->front());
    trigger->LongPress.Raise();
    // Time alone must not end the press; it lasts until the pointer leaves.
    Advance(1);
    EXPECT_TRUE(zone->IsPressed());
    trigger->PointerExit.Raise();
    EXPECT_FALSE(zone->IsPressed());
}

TEST_F(GardenTest, TheLootboxPanelShowsOnlyIfItsLootboxCameInTime) {
    Start(R"(
lootbox: { type: LootboxData }
scene: { type: Template, UILootboxReward: { DelayBeforeShowReward: 1, Lootbox: ^panel }, children: { panel: {} } }
)");
    const auto reward = Find<UILootboxReward>("scene");
    const auto isShownWhenGivenAfter = [&](double seconds) {
        // Switching the component off and on restarts its one-second delay, so both calls begin
        // from the same state.
        reward->SetEnabled(false);
        reward->SetEnabled(true);
        Advance(seconds);
        reward->ShowLootbox(Assets::Get<Data::LootboxData>("lootbox"));
        // The panel never opens at the moment the lootbox is given. Given at 0.5 s, it appears
        // once the delay of 1 s has run out; given at 1.5 s, it is too late and stays hidden even
        // two seconds later.
        EXPECT_FALSE(reward->Lootbox->IsActiveSelf());
        Advance(2);
        return reward->Lootbox->IsActiveSelf();
    };
    EXPECT_TRUE(isShownWhenGivenAfter(0.5));
    EXPECT_FALSE(isShownWhenGivenAfter(1.5));
    // The lootbox asset sets no MelonName, and each of the two runs logs that once, whether or not
    // the panel opens.
    EXPECT_EQ(Logged.Take("Not set MelonName reference."), 2);
}

} // namespace
