/*
 * Checks the small views around the battlefield, each in a scene with little else in it: cards on
 * an arc, highlight lines, one-time hints, damage popups, particles and slot clicks. Most tests
 * describe their scene as text, so a type must be registered before the scene that names it is
 * opened. Time moves only through Step and Advance, which lets a test look just before and just
 * after a limit.
 */
#include "battle/field/BoardEffects.h"
#include "battle/field/LineHighlightsManager.h"
#include "battle/field/SlotInteractionView.h"
#include "battle/field/SpawnOnceOnEnable.h"
#include "battle/hand/ArrangeObjectsOnArc.h"
#include "battle/hud/DamagePopups.h"
#include "board/BoardTypes.h"
#include "engine/render/LineRenderer.h"
#include "support/EngineTest.h"

namespace {

using FieldViewsTest = EngineTest;

TEST(ArrangeObjectsOnArcTest, StepsAreEqualAlongTheCurve) {
    // The arc runs from +x over the top to -x. The flat one shows that steps are equal in length
    // and not in angle: from 300 to -300 in three steps of 200 the second point is at 100, where
    // equal angles would give 300 * cos 60° = 150.
    const ArrangeObjectsOnArc circle(100, 100), flat(300, 0);
    EXPECT_EQ(circle.CalculateArcPosition(0, 5), Vec3(100, 0, 0));
    EXPECT_LT(glm::distance(circle.CalculateArcPosition(1, 3), Vec3(0, 100, 0)), 0.5f);
    EXPECT_LT(glm::distance(circle.CalculateArcPosition(4, 5), Vec3(-100, 0, 0)), 0.5f);
    EXPECT_NEAR(flat.CalculateArcPosition(1, 4).x, 100, 0.5f);
}

TEST_F(FieldViewsTest, LinesArchBetweenTheirEndsAndAreReused) {
    Types().Add<LineHighlightsManager>();
    Open("scene: { type: Template, LineHighlightsManager: { Curve: [0, 2, 0], SamplePoints: 3, Width: 1 } }");
    const auto lines = LineHighlightsManager::Instance();
    lines->ShowPositiveLine({0, 0, 0}, {1, 0, 0});
    lines->ShowNegativeLine({0, 0, 0}, {2, 0, 0});
    // Clearing hides the lines and keeps their objects. The neutral line takes one of them, so one
    // renderer is found while the manager still has two children.
    lines->ClearLines();
    lines->ShowNeutralLine({0, 0, 0}, {4, 0, 2});

    const auto shown = Scene::FindComponents<Engine::LineRenderer>();
    ASSERT_EQ(shown.Count(), 1);
    // The middle sample is halfway between the ends, at (2, 0, 1), raised by the curve's middle
    // value of 2.
    EXPECT_EQ(shown[0]->Positions, (List<Vec3>{{0, 0, 0}, {2, 2, 1}, {4, 0, 2}}));
    EXPECT_EQ(lines->GetTransform().ChildCount(), 2);
}

TEST_F(FieldViewsTest, AOneTimeSpawnNeedsItsFramesInARow) {
    Types().Add<SpawnOnceOnEnable>();
    const auto scene = Open(R"(
hint: { type: Template }
scene: { type: Template, SpawnOnceOnEnable: { Template: hint, ActiveForAtLeastNFrames: 3, PlayerPrefsKey: hint } }
)");
    const auto spawnsWithin = [&](int frames) {
        // Switching the object off and on starts the count of frames again. Two runs of two frames
        // therefore do not add up to the three required.
        scene->SetActive(false);
        scene->SetActive(true);
        Step(frames);
        return scene->GetTransform().ChildCount() == 1;
    };
    EXPECT_FALSE(spawnsWithin(2));
    EXPECT_FALSE(spawnsWithin(2));
    EXPECT_TRUE(spawnsWithin(3));
    EXPECT_FALSE(spawnsWithin(5));
}

TEST_F(FieldViewsTest, APopupMovesAsFarInTheWorldWhateverTheScaleOfItsParent) {
    Types().Add<UIPopup, UIDamagePopupOverlay>();
    // The least and greatest speeds are equal, which leaves nothing to chance in the distance
    // travelled.
    Open(R"(
popup: { type: Template, UIPopup: { ShowTime: 2, Offset: [0, 5], MinSpeed: [100, 40], MaxSpeed: [100, 40] } }
scene:
  type: Template
  UIDamagePopupOverlay: { DamagePopup: popup }
  children: { slot: { Transform: { Position: [10, 0, 0], Scale: 2 } } }
)");
    UIDamagePopupOverlay::Instance()->ShowDamagePopup(Scene::Find("slot")->GetTransform(), 7);
    const Handle<UIPopup> popup = Scene::FindComponents<UIPopup>().front();
    // The offset is scaled with the parent: 5 * 2 = 10 above the slot.
    EXPECT_EQ(popup->GetTransform().Position(), Vec3(10, 10, 0));
    Advance(0.5);
    const Vec3 position = popup->GetTransform().Position();
    // The travel is not scaled: half a second at (100, 40) adds (50, 20) to (10, 10). Doubled by
    // the parent's scale, x would reach 110.
    EXPECT_NEAR(position.x, 60, 1);
    EXPECT_NEAR(position.y, 30, 1);
}

TEST_F(FieldViewsTest, AnAnimationStartsParticlesThroughTheBoard) {
    Board::RegisterBoardTypes(Types());
    Types().Add<CallFromAnimation, PlayParticleSystemController>();
    // The clip's event calls the sender, which sets the memory node the particle controller
    // listens to. PlayOnEnable is off, as the particles would otherwise be playing before the
    // event at 0.5.
    const auto scene = Open(R"(
landed: { type: SenderNode, Value: { type: MemoryNode.Set, Output: dusty } }
dusty: { type: ReceiverNode }
scene:
  type: Template
  Animator: { Clip: { Events: { 0.5: CallFromAnimation.Call } } }
  CallFromAnimation: { Event: landed }
  ParticleSystem: { Rate: 5, Loop: true, PlayOnEnable: false }
  PlayParticleSystemController: { Receiver: dusty }
)");
    Advance(0.4);
    EXPECT_FALSE(scene->GetComponent<Engine::ParticleSystem>()->IsPlaying());
    Advance(0.2);
    EXPECT_TRUE(scene->GetComponent<Engine::ParticleSystem>()->IsPlaying());
}

TEST_F(FieldViewsTest, OnlyAShortPressOnABoundSlotIsAClick) {
    const auto view = GameObject::Create("slot")->AddComponent<SlotInteractionView>();
    const auto slot = MakeRef<SlotModel>(Side::Player, MakeRef<Protocol::SlotMeta>(), 1, UnitCosmetics(), nullptr);
    int clicks = 0;
    slot->Clicked.Subscribe([&](const Ref<SlotModel>&) { ++clicks; });
    // Returns the running total, so an unchanged 1 means that the press was not a click. The limit
    // lies between 0.3 and 0.5 seconds.
    const auto press = [&](double seconds) {
        view->OnPointerDown({});
        Advance(seconds);
        view->OnPointerUp({});
        return clicks;
    };

    view->BindModel(slot);
    EXPECT_EQ(press(0.3), 1);
    EXPECT_EQ(press(0.5), 1);
    // Even a press short enough to count must not reach a slot that is no longer bound.
    view->UnbindModel();
    EXPECT_EQ(press(0.1), 1);
}

} // namespace
