/*
 * Runs interface components in small scenes written as text and checks where they come to rest.
 * Show builds a canvas from the given assets and children; the tests then act through board
 * receivers, pointer input or the components themselves, let time pass and read the result.
 * Expected positions follow from the sizes written in the scene, so changing a size there means
 * working out the numbers again.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/dynamics/UIDynoMoveToTarget.h"
#include "support/GameTest.h"
#include "toolkit/pointer/PressTriggers.h"
#include "toolkit/scrolling/ScrollTriggers.h"
#include "toolkit/widgets/UIButtonView.h"
#include "toolkit/widgets/UIFollowSceneObject.h"
#include "toolkit/widgets/UISliderAnimation.h"

#include "engine/assets/Assets.h"

using namespace Engine;
using HVUtils::UIResourceAnimations::UIDynoMoveToTarget;

namespace {

struct WidgetTest : GameTest {
    /// `children` are those of a canvas.
    void Show(const std::string& assets, const std::string& children) {
        StartScene(assets + "\ntest-scene: { type: Template, RectTransform: {}, Canvas: {}, children: {" + children +
                   "} }");
        Step(2);
    }

    // Goes straight to port 0 of the named receiver, with no board wiring needed between the test
    // and the widget.
    static void Send(const std::string& receiver, const Value& value = {}) {
        Assets::Get<Board::Node>(receiver)->OnPortActivated({}, 0, value);
    }
};

// A row is 500 high. Its body starts inactive, so finding it active proves that the list has
// switched it on.
constexpr const char* Rows = R"(
marks: { type: TagTable, Entries: [Middle] }
to-tag: { type: ReceiverNode }
to-start: { type: ReceiverNode }
to-object: { type: GameObjectReceiverNode }
row:
  params: {}
  RectTransform: { Size: [0, 500] }
  Image: {}
  SimpleButton: {}
  ScrollToItemOnClick: { CenteringInScrollRect: ^list, Item: ^ }
  ScrollContentItem: { Root: ^body, RectTransform: ^ }
  children: { body: { active: false } }
)";

// The view is 800 high and the five rows take 5 * 500 = 2500, so the offset can go from 0 to 1700.
// Row "c" carries the tag that one of the controllers looks for.
constexpr const char* RowList = R"(
  list: {
    RectTransform: { Size: [600, 800] }, ScrollView: { Content: ^rows }, ScrollRectAnimator: {},
    ScrollToTagController: { Receiver: to-tag, Tag: marks/Middle }, ScrollToStartController: { Receiver: to-start },
    ScrollToSceneObjectImmediatelyController: { Receiver: to-object }, ScrollToStart: {},
    UIScrollContentVisibility: { Content: ^rows, ContentRectRoot: ^ },
    children: { rows: {
      RectTransform: { Anchor: fill-top }, ColumnLayout: {}, ContentFitter: { Height: true },
      children: { a: { use: row }, b: { use: row }, c: { use: row, TagThisGameObject: { Tag: marks/Middle } },
                  d: { use: row }, e: { use: row } } } } }
)";

TEST_F(WidgetTest, ScrollingEndsExactlyOnItsTargetAndOnlyRowsInViewAreActive) {
    Show(Rows, RowList);
    const auto offset = [&] { return Find<ScrollView>("list")->Offset().y; };
    const auto shown = [&](const char* row) {
        return FindObject(row)->GetTransform().GetChild(0).GetGameObject().IsActiveSelf();
    };
    Advance(1);
    // At offset 0 the view spans 0 to 800: "a" and "b" lie in it, while "c" starts at 1000.
    EXPECT_TRUE(shown("a") && shown("b") && !shown("c"));

    Send("to-tag");
    Advance(0.5);
    // The middle of "c" is at 1250, and half the view is 400, so centring it gives 850. The view
    // then begins below the end of "a" at 500.
    EXPECT_NEAR(offset(), 850, 0.1);
    EXPECT_TRUE(!shown("a") && shown("c"));

    Send("to-object", FindObject("b"));
    // The middle of "b" is at 750, which gives 750 - 400 = 350. No time passes before the check,
    // since this controller has to jump at once.
    EXPECT_NEAR(offset(), 350, 0.1);
    Send("to-start");
    Step();
    // The tap follows one frame after the scroll to the start was asked for, and the later request
    // has to win. Centring "e" would need 2250 - 400 = 1850, which is limited to 1700.
    Tap("e");
    Advance(0.5);
    EXPECT_NEAR(offset(), 1700, 0.1);

    // The receiver is deactivated while the list is off. Once switched on again, the list has to
    // come to rest at its start.
    FindObject("list")->SetActive(false);
    Assets::Get<Board::Node>("to-start")->OnPortDeactivated({}, 0);
    FindObject("list")->SetActive(true);
    Advance(1);
    EXPECT_NEAR(offset(), 0, 0.1);
}

TEST_F(WidgetTest, APressIsShortLongOrNeither) {
    // "away" spans -450 to -350 and the pad -150 to 150 across, so moving there takes the pointer
    // clear of the pad.
    Show("", R"(
      pad: { RectTransform: { Size: 300 }, Image: {}, LongButtonPressedEventTrigger: { HoldTime: 0.5 }, ClickOnObject: {},
             UISelectable: {}, RotationControl: {} },
      away: { RectTransform: { Size: 100, Position: [-400, 0] }, Image: {} })");
    std::string seen;
    Find<LongButtonPressedEventTrigger>("pad")->ShortPress.Subscribe([&] { seen += "short "; });
    Find<LongButtonPressedEventTrigger>("pad")->LongPress.Subscribe([&] { seen += "long "; });
    Find<ClickOnObject>("pad")->OnClick.Subscribe([&] { seen += "click "; });
    Find<UISelectable>("pad")->Selected.Subscribe([&] { seen += "selected "; });

    Tap("pad");
    Hold("pad", 0.7);
    // Holding for 0.7 s exceeds the hold time of 0.5 s, so the second press adds "long" and
    // neither "short" nor "click".
    EXPECT_EQ(std::exchange(seen, {}), "selected short click long ");

    Press("pad");
    MoveTo("away");
    // A whole second passes, twice the hold time, yet leaving the pad has cancelled the long
    // press, and the release brings no click either.
    Advance(1);
    Release();
    EXPECT_EQ(seen, "selected ");
    // The same drag also turned the pad, through its RotationControl.
    EXPECT_NE(Find<Transform>("pad")->LocalRotation(), Math::NoRotation);
}

TEST_F(WidgetTest, ASliderFillEndsOnItsValue) {
    Show("", "bar: { Slider: {}, UISliderAnimation: {} }");
    int ends = 0;
    Find<UISliderAnimation>("bar")->OnSliderEndFill.Subscribe([&] { ++ends; });
    Find<UISliderAnimation>("bar")->Set(5, 8, 10);
    // The fill starts at 5 / 10 at once and ends at 8 / 10. The comparisons are exact, so the
    // animation must set its last value itself and not merely come near it.
    EXPECT_EQ(Find<Slider>("bar")->GetValue(), 0.5f);
    Advance(1);
    EXPECT_EQ(Find<Slider>("bar")->GetValue(), 0.8f);
    Find<UISliderAnimation>("bar")->InstantlySet(1, 0);
    // A maximum of 0 is logged, and the end of a fill is not announced a second time.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Logged.Take("Max value is zero."), 1);
}

TEST_F(WidgetTest, ACounterEndsOnTheBalanceWhenOneGainOvertakesAnother) {
    Show(R"(
count:
  type: ResourceAnimationNode
  CurrentValueAlreadyContainsDelta: true
  SecondsBetweenSpawns: 0.02
  CurrentValue: count-text
  ResourceItemAnimationCompleted: landed
count-text: { type: StringReceiverNode }
landed: { type: ReceiverNode }
spring: { type: DynoPreset }
)",
         R"(
      counter: { RectTransform: { Anchor: top, Size: 200 }, Label: {}, TextController: { Receiver: count-text },
                 ScalingController: { Receiver: landed, TraumaGravity: -0.2 } },
      purse: { UIDynoScaler: { Preset: spring }, UIPunchAnimationController: { Receiver: landed } },
      spawner: { FlyAnimationResourceSpawnerController: {
        Node: count, Target: ^counter, ItemTemplate: { RectTransform: {}, UIDynoMoveToTarget: { Preset: spring } } } })");
    // Port 0 takes the balance and port 1 the gain. The balance goes first and already includes
    // the gain, so the counter begins at 1030 - 30 = 1000.
    const auto gain = [](int balance, int delta) {
        Assets::Get<Board::Node>("count")->OnPortActivated({}, 0, balance);
        Assets::Get<Board::Node>("count")->OnPortActivated({}, 1, delta);
    };
    gain(1030, 30);
    EXPECT_EQ(TextOf("counter"), "1000");
    Step(5);
    // Five frames later the second gain arrives, meant to overtake the first. Its own starting
    // value is 1281 - 251 = 1030, and whatever is still under way from the first gain must not be
    // counted twice or lost.
    gain(1281, 251);
    // The counter grows when "landed" fires, so a scale above 1 shows that an item has arrived.
    WaitUntil([&] { return Find<Transform>("counter")->LocalScale().x > 1; });
    Advance(60);
    EXPECT_EQ(TextOf("counter"), "1281");
}

// The items fly on the nearest canvas at or above the spawner, the one that it had when it started, and are drawn in
// that canvas's turn.
TEST_F(WidgetTest, ItemsFlyOnTheCanvasOfTheirSpawner) {
    Show(R"(
count: { type: ResourceAnimationNode, SecondsBetweenSpawns: 0.02 }
spring: { type: DynoPreset }
)",
         R"(
      counter: { RectTransform: { Anchor: top, Size: 200 } },
      screen: { RectTransform: {}, Canvas: { Order: 3 }, children: { panel: { RectTransform: {}, children: {
        spawner: { RectTransform: { Size: 10 }, FlyAnimationResourceSpawnerController: {
          Node: count, Target: ^counter, ItemTemplate: { RectTransform: {}, UIDynoMoveToTarget: { Preset: spring } } } } } } } })");
    Assets::Get<Board::Node>("count")->OnPortActivated({}, 0, 5);
    Assets::Get<Board::Node>("count")->OnPortActivated({}, 1, 5);
    // Few enough frames that items are still in flight when they are counted.
    Step(3);
    const auto items = [](const Transform& parent) {
        int count = 0;
        // Only direct children count. "screen" is itself below "test-scene", so a search through
        // the whole subtree would find the same items under both.
        for (int i = 0; i < parent.ChildCount(); ++i)
            count += static_cast<bool>(parent.GetChild(i).GetGameObject().GetComponent<UIDynoMoveToTarget>());
        return count;
    };
    EXPECT_GT(items(*Find<Transform>("screen")), 0);
    EXPECT_EQ(items(*Find<Transform>("test-scene")), 0) << "on the outer canvas";
}

TEST_F(WidgetTest, AReusedObjectLosesItsTrail) {
    Show("", "spark: { Transform: {}, TrailRenderer: {}, ClearTrailOnEnable: {} }");
    const auto trail = Find<TrailRenderer>("spark");
    trail->GetTransform().SetPosition(Vec3(5));
    Step();
    // Without this check the test would also pass if the trail had never gained a point.
    ASSERT_GT(trail->PositionCount(), 0);
    trail->GetGameObject().SetActive(false);
    trail->GetGameObject().SetActive(true);
    // No frame passes after the object is switched back on, so the trail has to be cleared by the
    // enabling itself.
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(WidgetTest, SmallViewsShowWhatTheyAreGiven) {
    Show(R"(
Hints: { type: StringTable, Entries: { only: { en: Water daily, ru: Поливайте } } }
dimmer: { type: Material }
)",
         R"(
      tip: { Label: {}, UIRandomTip: { TipsTable: Hints } },
      version: { Label: {}, UITextFromVersion: {} },
      buy: { RectTransform: { Size: [200, 100] }, Image: {},
             UIButtonView: { ButtonBackground: ^, DisableBackground: icons/lock } },
      fader: { UIFaderHighlight: { Material: dimmer, Rect2: ^buy } },
      eye: { Transform: {}, Camera: {} },
      marker: { RectTransform: { Size: 10 }, UIFollowSceneObject: { ScreenOffset: [0, 20, 0] } })");
    // The language changes after the tip is on show, so its text has to follow. The table has a
    // single entry, which makes the random choice certain.
    Localization::SelectLocale("ru");
    EXPECT_EQ(TextOf("tip"), "Поливайте");
    EXPECT_EQ(TextOf("version"), "0.1.0");

    Find<UIButtonView>("buy")->SetDisableButtonView();
    EXPECT_EQ(Find<Image>("buy")->GetSprite()->Name(), "lock");

    const Rect buy = Find<RectTransform>("buy")->WorldRect();
    // The material receives the centre and half the size of the rectangle, not its corner and full
    // size: for this button, half of 200 by 100.
    EXPECT_EQ(Assets::Get<Material>("dimmer")->Properties.GetVector("_Rect2"), Vec4(buy.Center(), buy.Size / 2.0f));

    // A point straight ahead of the camera projects to the middle of the screen, which is also
    // where the button sits, as it has no position of its own. The offset then puts the marker 20
    // above that.
    Find<UIFollowSceneObject>("marker")->SetTarget(Find<Transform>("eye")->Position() + Math::Forward,
                                                   Find<Camera>("eye"));
    EXPECT_NEAR(Find<Transform>("marker")->Position().y, buy.Center().y + 20, 0.5);
}

} // namespace
