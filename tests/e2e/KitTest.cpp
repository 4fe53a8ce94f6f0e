/*
 * Builds a scene from the interface's patterns and works it with the pointer and the keyboard.
 * Both buttons in the first row send to the node `open`, which sets `is-open`, and the popup is
 * shown while that is set. What is typed in the popup's field goes through `typed` to the label
 * `echo`. The tests read scales, visibility and text to see whether input got through.
 */
#include "engine/ui/Canvas.h"
#include "support/GameTest.h"

namespace {

using namespace Engine;

/// Patterns are checked only where they are used, so this uses them all.
constexpr const char* Gallery = R"(
is-open: { type: MemoryNode }
open: { type: ButtonSenderNode, Clicked: is-open.Set }
always: { type: ReceiverNode, From: { type: InitNode } }
never: { type: ReceiverNode }
amount: { type: StringReceiverNode, From: { type: StringConstantNode, Value: "12 480" } }
fraction: { type: FloatReceiverNode, From: { type: FloatConstantNode, Value: 0.6 } }
typed: { type: StringSenderNode }

test-scene:
  use: catalogue-loader
  NodeGraphInitializer: { Graph: graph }
  Connection: {}
  TcpConnectionBehavior: {}
  RectTransform: {}
  Canvas: {}
  children:
    page:
      use: ui/page
      with:
        back: {}
        title: Settings/title
        bottom: 200
        content:
          list:
            use: ui/scroll-list
            with:
              content:
                buttons:
                  use: ui/row
                  with:
                    content:
                      open: { use: ui/button, with: { node: open, text: Settings/music } }
                      disabled:
                        use: ui/icon-text-button
                        with: { node: open, icon: icons/gold, text: Settings/sound, color: yellow }
                        ButtonInteractableController: { Receiver: never }
                small:
                  use: ui/row
                  with:
                    height: 190
                    content:
                      gold: { use: ui/currency-pill, with: { icon: icons/gold, value: amount } }
                      info: { use: ui/icon-button, with: { node: {}, icon: icons/plus, color: violet } }
                      gift:
                        use: ui/shortcut-button
                        with: { node: {}, icon: icons/gift, text: Settings/music }
                        children: { badge: { use: ui/badge, with: { shown: always } } }
                bar: { use: ui/progress-bar, with: { value: fraction } }
                ribbon: { use: ui/ribbon, with: { text: Settings/licence } }
                shelf:
                  use: ui/panel
                  RectTransform: { Size: [0, 330] }
                  children:
                    grid:
                      use: ui/scroll-grid
                      with:
                        cell: [280, 240]
                        content:
                          a: { use: ui/tile, children: { shine: { use: ui/shine, with: { size: 240, color: $sun } } } }
                          b: { use: ui/tile, with: { look: tile-gold } }
                          c: { use: ui/tile, with: { look: inset } }
                empty: { use: ui/empty-state, with: { text: Title/loading } }
    tabs:
      RectTransform: { Anchor: fill-bottom, Size: [0, 200] }
      Image: { Sprite: ui/footer }
      RowLayout: { Equal: true, Align: bottom, Spacing: 8 }
      children:
        shop: { use: ui/tab-button, with: { node: {}, selected: never, icon: icons/shop, text: Settings/sound } }
        play: { use: ui/tab-button, with: { node: {}, selected: always, icon: icons/battle, text: Settings/music } }
        deck: { use: ui/tab-button, with: { node: {}, selected: never, icon: icons/cards, text: Settings/title } }
    popup:
      use: ui/popup
      GameObjectController: { Receiver: { From: is-open } }
      with:
        title: Settings/title
        close: { Clicked: is-open.Reset }
        content:
          text: { Label: { use: $body-text, Text: A text that is long enough to need a second line in this window. } }
          name: { use: ui/text-field, with: { changed: typed, placeholder: Settings/music } }
          echo: { use: ui/value-label, with: { value: { From: typed }, style: $caption-text } }
)";

class KitTest : public GameTest {
protected:
    // Each test gets a scene of its own, so a popup opened or a text typed in one is not there in
    // the next.
    void SetUp() override { StartScene(Gallery); }

    // Reads x alone, taking the scale to be the same on both axes.
    float ScaleOf(const Target& target) { return Find<RectTransform>(target)->LocalScale().x; }
};

// Takes one button through hover, press and release elsewhere, and then tries the disabled one,
// whose controller listens to `never`, a receiver with no source.
TEST_F(KitTest, AButtonSpringsUnderThePointerUnlessItIsDisabled) {
    MoveTo("buttons/open");
    // The scale moves over time, so each check comes a second after the input that changes it.
    Advance(1);
    EXPECT_NEAR(ScaleOf("buttons/open"), 1.1f, 0.01f);
    Press("buttons/open");
    Advance(1);
    EXPECT_NEAR(ScaleOf("buttons/open"), 0.9f, 0.01f);
    // The pointer leaves before the button is released, so the press must not count as a click. A
    // release over the button would open the popup and fail the check at the end.
    MoveTo("buttons/disabled");
    Release();

    Tap("buttons/disabled");
    Advance(1);
    // With the pointer gone, the button has to come back from 0.9 to its own size.
    EXPECT_NEAR(ScaleOf("buttons/open"), 1, 0.01f);
    // The pointer still rests on the disabled button after the tap, where an enabled one would
    // have grown to 1.1.
    EXPECT_NEAR(ScaleOf("buttons/disabled"), 1, 0.01f);
    EXPECT_EQ(Find<CanvasGroup>("buttons/disabled")->Alpha, 0.7f);
    // Both buttons send to the same node, so this one check covers the press that was dragged away
    // and the tap on the disabled button.
    EXPECT_FALSE(IsVisible("popup/window"));
    Screenshot("kit-page");
}

TEST_F(KitTest, APopupClosesByATapBesideItButNotOnIt) {
    Tap("buttons/open");
    // The tap gives the field the focus, without which the typed text would have nowhere to go.
    Tap("popup/name");
    Type("Fern");
    Tap("popup/window");
    // Half a second lets a popup that wrongly took the tap for a close show it before the echo is
    // read.
    Advance(0.5);
    EXPECT_EQ(TextOf("popup/echo"), "Fern");
    Screenshot("kit-popup");

    Tap("popup/dimmer");
    WaitUntilGone("popup/window");
}

} // namespace
