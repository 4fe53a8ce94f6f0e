/*
 * Builds small scenes from inline text, drives them with simulated pointer and key input, and
 * checks what the components did. A scene wires its components together by name, so one tap can
 * travel from a button through an event asset to another object. The tests then look objects up by
 * the same names to read the outcome.
 */
#include "engine/assets/Assets.h"
#include "engine/ui/ScrollView.h"
#include "framework/events/GameEvent.h"
#include "framework/utils/SimpleButton.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace HVUtils;

namespace {

using FrameworkComponentTest = GameTest;

TEST_F(FrameworkComponentTest, ASimpleButtonClicksOnlyWhenThePointerStaysNear) {
    Options.Settings.WindowSize = {500, 1000};
    StartScene("test-scene: { type: Template, RectTransform: {}, Canvas: {}, children: { pad: { Image: {}, "
               "SimpleButton: {} } } }");
    int clicks = 0;
    const auto button = Find<SimpleButton>("pad");
    button->Clicked.Subscribe([&] { ++clicks; });

    // A 45-unit drag still counts as a click, while the 52-unit one below does not. The last check
    // covers both that long drag and the tap on the disabled button, since either would raise the
    // count to 2.
    Drag(Vec2(200, 200), Vec2(245, 200));
    EXPECT_EQ(clicks, 1);
    Drag(Vec2(200, 200), Vec2(252, 200));
    button->IsInteractable = false;
    Tap("pad");
    EXPECT_EQ(clicks, 1);
}

TEST_F(FrameworkComponentTest, AButtonRaisesItsGameEventsAndAShownListStartsAtItsOrigin) {
    StartScene(R"(
test-opened: { type: GameEvent }
test-picked: { type: GameObjectGameEvent }
test-scene:
  type: Template
  RectTransform: {}
  Canvas: {}
  GameObjectsActiveState: { Event: test-opened, Objects: ^list }
  children:
    open:
      Button: {}
      UIEventOnButtonClick: { Event: test-opened }
      UIGameObjectEventOnButtonClick: { Event: test-picked, Object: ^list }
    list:
      active: false
      RectTransform: { Size: [300, 300] }
      ScrollView: { Content: ^rows }
      ResetScrollRectOnEnable: {}
      children:
        rows: { RectTransform: { Anchor: top, Size: [300, 1000] } }
)");
    Handle<GameObject> picked;
    // Subscribing has to come before the tap, or the event passes with nobody listening and picked
    // stays empty.
    Assets::Get<Events::GameObjectGameEvent>("test-picked")->Subscribe([&](Handle<GameObject> object) {
        picked = object;
    });
    Tap("open");
    EXPECT_EQ(picked, WaitFor("list"));
    // The content is 1000 high in a 300 high view, so the overhang is 1000 - 300 = 700, which is
    // the offset at the start of the list.
    EXPECT_NEAR(Find<ScrollView>("list")->Offset().y, 700, 1);
}

TEST_F(FrameworkComponentTest, APreviewBrowsesTheScreensBelowIt) {
    StartScene(R"(
test-scene:
  type: Template
  RectTransform: {}
  Canvas: {}
  Preview: {}
  children: { ShopScreen: { Image: {} }, card-frame: { Image: {} }, other: {} }
)");
    EXPECT_EQ(TextOf("Preview"), "ShopScreen | card-frame");
    Screenshot("preview");
    Tap(Target::Text("ShopScreen"));
    EXPECT_TRUE(IsVisible("ShopScreen"));
    HitKey(Key::Escape);
    // From the preview, left wraps round to the last screen, and right from there wraps back to
    // the preview.
    HitKey(Key::LeftArrow);
    EXPECT_TRUE(IsVisible("card-frame"));
    EXPECT_FALSE(IsVisible("ShopScreen"));
    HitKey(Key::RightArrow);
    EXPECT_TRUE(IsVisible("Preview"));
    EXPECT_TRUE(FindObject("other")->IsActiveSelf());
}

} // namespace
