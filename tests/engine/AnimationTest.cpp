/*
 * Loads small scenes written as YAML text and checks how curves, clips and animator states behave
 * in them, against numbers that can be worked out by hand. A test component gives the clips a
 * colour to animate, curves to load and a method for events to call. The playback tests load a
 * scene, move time on by frames or seconds, then read back transforms, rectangles or the current
 * state, so the order of setters and steps is part of what they check.
 */
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

struct Lamp final : Component {
    // The strings are the names that data, clip tracks and events use. Rings stays out of the
    // list, so only C++ reads it.
    static void Describe(TypeBuilder<Lamp>& type) {
        type.Field("Glow", &Lamp::Glow);
        type.Field("Curves", &Lamp::Curves);
        type.Method("Ring", &Lamp::Ring);
    }

    void Ring() { ++Rings; }

    Color Glow;
    List<AnimationCurve> Curves;
    int Rings = 0;
};

struct AnimationTest : EngineTest {
    // Lamp must be registered before a test opens data that names it.
    AnimationTest() { Types().Add<Lamp>(); }
};

} // namespace

TEST_F(AnimationTest, CurvesTakeEveryDataForm) {
    Open("scene: {type: Template, Lamp: {Curves: [3, out-back, [0, 2, 0], [0, 1, 1, 0], {1: 10, 3 step: 20}]}}");
    const auto& curves = Find<Lamp>("scene")->Curves;
    EXPECT_EQ(curves[0].Evaluate(0.7f), 3);
    EXPECT_GT(curves[1].Evaluate(0.6f), 1);
    // The curve passes through its middle value rather than being pulled towards it: 8 * 0.25 *
    // 0.75 = 1.5.
    EXPECT_FLOAT_EQ(curves[2].Evaluate(0.25f), 1.5f) << "a parabola";
    // A plain Catmull-Rom spline through these values would bulge to 1.125 here.
    EXPECT_FLOAT_EQ(curves[3].Evaluate(0.5f), 1) << "no overshoot";
    EXPECT_EQ(curves[4].Evaluate(-5), 10);
    // A step key holds the value before it until its own time, so 10 lasts right up to 3.
    EXPECT_EQ(curves[4].Evaluate(2.9f), 10);
    EXPECT_EQ(curves[4].Evaluate(9), 20);
}

TEST_F(AnimationTest, AClipLiesOverTheAuthoredPoseAndLeavesNoTrace) {
    Open(R"(
scene:
  type: Template
  Animator:
    Clip: {Ease: linear, Tracks: {arm/Position.y: [0, 2], arm/Scale: [0, 1], arm/Glow.a: [0, 1], arm/Active: [true, true], (tail)/Scale: 2}}
  children:
    arm: {active: false, Transform: {Position: [1, 10, 0], Scale: 4}, Lamp: {Glow: "#ff000080"}}
)");
    const Handle<Lamp> lamp = Find<Lamp>("arm");
    Transform& arm = lamp->GetTransform();
    // The track starts at scale 0, which collapses every point onto the arm's position.
    EXPECT_EQ(arm.TransformPoint(Vec3(1)), Vec3(1, 10, 0)) << "posed before the first frame";

    Step(30);
    arm.SetLocalPosition({5, 10, 0});
    // Position adds to the authored value and scale multiplies it: x = 5 + 1 * (4 * 0.5) = 7 and y
    // = 10 + 1 = 11. Glow.a is replaced instead, since multiplying would give about 0.25.
    EXPECT_NEAR(glm::distance(arm.TransformPoint({1, 0, 0}), Vec3(7, 11, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(arm.InverseTransformPoint({7, 11, 0}), Vec3(1, 0, 0)), 0, 1e-3f);
    EXPECT_NEAR(lamp->Glow.a, 0.5f, 1e-3f);
    EXPECT_TRUE(lamp->IsActiveAndEnabled());

    lamp->Glow.g = 1;
    Step(5);
    Find<Animator>("scene")->SetEnabled(false);
    // Writes made during playback survive it: x = 5 + 4 = 9, and green stays at 1 while alpha
    // returns to its authored 80.
    EXPECT_EQ(arm.TransformPoint({1, 0, 0}), Vec3(9, 10, 0));
    EXPECT_EQ(lamp->Glow.ToString(), "#FFFF0080");
    EXPECT_FALSE(lamp->GetGameObject().IsActiveSelf());
}

// A margin moves as its four numbers read in the data: left, top, right, bottom.
TEST_F(AnimationTest, AClipMovesTheMarginsOfARectangle) {
    Open(R"(
scene:
  type: Template
  RectTransform: {Size: [200, 100]}
  Animator: {Clip: {Ease: linear, Tracks: {box/Margin.x: [0, 40], box/Margin.w: [10, 10]}}}
  children:
    box: {RectTransform: {Margin: [0, 5, 0, 0]}}
)");
    const Handle<RectTransform> box = Find<RectTransform>("box");
    Step(30);
    // Halfway, the left margin is 20, so 200 - 20 = 180. The height loses the authored top 5 and
    // the animated bottom 10.
    EXPECT_NEAR(box->LocalRect().Size.x, 180, 1);
    EXPECT_FLOAT_EQ(box->LocalRect().Size.y, 85);

    Find<Animator>("scene")->SetEnabled(false);
    EXPECT_FLOAT_EQ(box->LocalRect().Size.x, 200);
    EXPECT_FLOAT_EQ(box->LocalRect().Size.y, 95);
}

TEST_F(AnimationTest, EventsFireOncePerTurnEvenInLongFrames) {
    Open("scene: {type: Template, Lamp: {}, Animator: {Clip: {Length: 0.1, Loop: true, Events: {0: Ring, 0.05: "
         "Lamp.Ring}}}}");
    Step();
    EXPECT_EQ(Find<Lamp>("scene")->Rings, 1);
    TestClock.Advance(0.28);
    Step();
    // The long frame crosses 0.05, 0.1, 0.15, 0.2, 0.25 and 0.3, adding six rings to the first.
    EXPECT_EQ(Find<Lamp>("scene")->Rings, 7);
}

TEST_F(AnimationTest, TriggersAndFlagsDriveTheStates) {
    const auto scene = Open(R"(
lift: {type: AnimationClip, Length: 0.5, Tracks: {Position.y: 1}}
scene:
  type: Template
  Animator:
    States:
      idle: {}
      attack: lift > idle
      death: {Clip: lift, On: [die]}
      talk: {Clip: lift, When: Talking, From: idle}
      hush: {When: not Talking, Next: idle}
)");
    Animator& animator = *Find<Animator>("scene");
    const auto isIn = [&](AnimatorId state) { return animator.CurrentState().Id == state; };
    const auto height = [&] { return scene->GetTransform().Position().y; };
    Step();

    animator.SetTrigger("death");
    animator.ResetTrigger("death");
    animator.SetTrigger("unheard");
    animator.SetTrigger("attack");
    // Talking was never true, so hush must not cut attack short although its condition holds.
    animator.SetBool("Talking", false);
    Step(3);
    EXPECT_TRUE(isIn("attack"));
    // The clip holds y at 1, so the height equals the blend weight.
    EXPECT_NEAR(height(), 0.5f, 0.01f) << "half blended";

    animator.SetBool("Talking", true);
    Step();
    EXPECT_TRUE(isIn("attack")) << "the flag waits for idle";
    Advance(0.6);
    EXPECT_TRUE(isIn("talk"));
    animator.SetBool("Talking", false);
    Advance(0.2);
    EXPECT_TRUE(isIn("idle"));
    EXPECT_EQ(height(), 0);

    animator.SetTrigger("attack");
    animator.SetTrigger("die");
    Advance(1);
    EXPECT_TRUE(isIn("death"));
    // One second over a clip of 0.5 gives 2: the time counts on past the end while the last pose
    // holds.
    EXPECT_NEAR(animator.CurrentState().NormalizedTime, 2, 0.05f);
    EXPECT_EQ(height(), 1);

    // Death has no Next, yet reactivating the object starts again from idle.
    scene->SetActive(false);
    scene->SetActive(true);
    EXPECT_TRUE(isIn("idle"));
    animator.Speed = 0;
    animator.Play("attack", 0.25f);
    Advance(1);
    EXPECT_EQ(animator.CurrentState().NormalizedTime, 0.25f);
}

TEST_F(AnimationTest, MistakesAreFoundWhenTheDataLoads) {
    const std::string mistakes = TryLoad({{"a.yaml", R"(
a: {type: Template, Animator: {Clip: {Tracks: {leg/Scale: 1, Shine: 1}, Events: {0: Bark}}}}
b: {type: Template, Lamp: {}, Animator: {States: {idle: {Next: gone, Clip: {Length: 1, Tracks: {Curves: {2: 1}}}}}}}
)"}});
    // A single load has to report all of these together, not stop at the first.
    for (const char* expected : {"no child 'leg'", "'Shine' is no field", "'Bark' is no method", "no state 'gone'",
                                 "'Curves' is no number", "beyond the clip's length"})
        EXPECT_THAT(mistakes, HasSubstr(expected));
}
