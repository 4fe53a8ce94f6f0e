#include "engine/input/Pointers.h"
#include "engine/os/Display.h"
#include "engine/os/Preferences.h"
#include "engine/render/RenderPipeline.h"
#include "framework/debugger/Debugger.h"
#include "framework/debugger/DebuggerComponent.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace HVUtils;

namespace {

class DebuggerOverlayTest : public GameTest {
protected:
    DebuggerOverlayTest() { Options.Settings.WindowSize = {540, 960}; }

    static Debugger::DebuggerComponent& Overlay() { return *Debugger::GetOrCreateInstance(); }
    static Debugger::DebugNode& Node(std::string_view path) { return Overlay().Menu().GetOrCreateNode(path); }

    /// The pixel at a point of the overlay, which counts from the top.
    static Vec2 At(float x, float y) {
        return {x * Gui::Scale(), static_cast<float>(Display::Height()) - y * Gui::Scale()};
    }

    /// The "+" of the root's child with this index, while those above it are collapsed.
    static Vec2 PlusOf(int child) {
        const Rect& hint = Overlay().Context().Covered[1];
        return At(20, hint.Max().y + 20 * static_cast<float>(child) + 10);
    }

    void Click(Vec2 pixel) {
        Tap(pixel);
        Step(2);
    }

    void HitKey(Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            GameTest::HitKey(key);
    }

    int CountPixels(const std::string& shot, bool (*matches)(Color32)) {
        return static_cast<int>(std::ranges::count_if(Screenshot(shot).Pixels, matches));
    }
};

TEST_F(DebuggerOverlayTest, TheKeyboardWalksTheMenuAndRunsAnActionOnce) {
    Start();
    WaitFor("tab-bar");
    int runs = 0;
    Debugger::Display("Zoo/Feed", [&] {
        ++runs;
        Debugger::Display("Zoo/Feed", "fed");
        throw Exception("the cage was empty");
    });
    // The game may still add entries, but only after ours; those before it are one line each.
    int line = 1;
    for (const auto& [name, node] : Overlay().Menu().Root().Children()) {
        if (name == "Zoo")
            break;
        ASSERT_FALSE(node->IsExpanded) << name;
        ++line;
    }
    HitKey(Key::Q);
    HitKey(Key::PageDown, line);
    HitKey(Key::F4);
    HitKey(Key::PageDown);
    HitKey(Key::F5);
    Step(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Logged.Take("the cage was empty"), 1);
    EXPECT_FALSE(Preferences::HasKey("DEBUGGERZoo"));

    HitKey(Key::Q);
    EXPECT_FALSE(Overlay().IsEnabled());
}

TEST_F(DebuggerOverlayTest, APointerExpandsEntriesForGoodAndPressesButtons) {
    for (const bool touch : {false, true}) {
        UsesTouch = touch;
        Start();
        HitKey(Key::Q);
        Click(PlusOf(2));
        EXPECT_EQ(Node("Debug").IsExpanded, !touch) << "the first run's choice is remembered, and the second undoes it";
        EXPECT_EQ(Pointers::Raycast(PlusOf(2)), Handle<GameObject>(Overlay().GetGameObject()));
    }

    Click(PlusOf(2));
    const Vec2 lastPlus = PlusOf(5) + Vec2(10, 0);
    Click(lastPlus);
    Screenshot("debugger-actions");
    ASSERT_TRUE(Preferences::HasKey("DEBUGGERClear PlayerPrefs"));
    Click({300, lastPlus.y});
    EXPECT_FALSE(Preferences::HasKey("DEBUGGERClear PlayerPrefs"));
}

TEST_F(DebuggerOverlayTest, SixFingersToggleItOnceAndTheWheelStopsAtTheTop) {
    Start();
    const int fingers = Overlay().GetComponent<Debugger::DebuggerController>()->TouchCountToOpen;
    ASSERT_EQ(fingers, 6);
    for (int finger = 0; finger < fingers - 1; ++finger)
        Devices::FingerDown(finger, Vec2(5, 5));
    Step(10);
    EXPECT_FALSE(Overlay().IsEnabled());
    Devices::FingerDown(fingers - 1, Vec2(5, 5));
    Step(10);
    ASSERT_TRUE(Overlay().IsEnabled());
    for (int finger = 0; finger < fingers; ++finger)
        Devices::FingerUp(finger, Vec2(5, 5));

    Scroll(Vec2(5, 5), {0, -2});
    EXPECT_EQ(Overlay().Context().CursorY, -40);
    Scroll(Vec2(5, 5), {0, 5});
    EXPECT_EQ(Overlay().Context().CursorY, 0);
}

TEST_F(DebuggerOverlayTest, LogsAndChartsFitEveryWindow) {
    StartScene("test-scene: { type: Template, Camera: {} }");
    Node("Log").IsExpanded = Node("FPS").IsExpanded = true;
    HitKey(Key::Q);
    Log::Info(
        "A line so long that a narrow window has to wrap it, and then wrap it again, before all of it can be read.");
    for (const Vec2Int size : {Vec2Int(360, 780), {540, 960}, {1080, 1920}, {1280, 960}}) {
        Resize(size);
        for (const Rect& area : Overlay().Context().Covered)
            EXPECT_LE(area.Max().x, Gui::ScreenSize().x) << size.x;
        const auto isCurve = [](Color32 pixel) { return pixel.r > 200 && pixel.g > 180 && pixel.b < 80; };
        EXPECT_GT(CountPixels(Format("debugger-{}x{}", size.x, size.y), isCurve), size.x / 2);
    }
}

TEST_F(DebuggerOverlayTest, EveryHeaderFitsOnThePanelAndThePanelKeepsOneEdge) {
    StartScene("test-scene: { type: Template }");
    const std::string longest = "Feed the animals, if any of them are awake";
    Debugger::Display("Zoo/" + longest, [] {});
    Debugger::Display("Zoo/Sweep", "swept");
    Node("Zoo").IsExpanded = true;
    HitKey(Key::Q);
    Step(2);
    Screenshot("debugger-long-header");

    const auto& context = Overlay().Context();
    const float column = context.Column;
    EXPECT_GT(column, context.Style.HeaderColumn + 100) << "as wide as the longest header";
    // All but the hint below the root are headers, which the widgets of collapsed entries leave alone.
    ASSERT_GE(context.Covered.Count(), 5);
    for (int i = 0; i < context.Covered.Count(); ++i) {
        if (i == 1)
            continue;
        EXPECT_EQ(context.Covered[i].Max().x, column) << i;
    }

    Node("Zoo").IsExpanded = false;
    Step(2);
    EXPECT_EQ(Overlay().Context().Column, context.Style.HeaderColumn) << "it narrows once the long header is hidden";
}

TEST_F(DebuggerOverlayTest, HiddenAgainItDrawsNothingAndCatchesNoPointer) {
    StartScene("test-scene: { type: Template }");
    HitKey(Key::Q, 2);
    Screenshot("debugger-hidden");
    EXPECT_EQ(RenderPipeline::Current().DrawCalls(), 0);
    EXPECT_FALSE(Pointers::Raycast(PlusOf(0)));
}

TEST_F(DebuggerOverlayTest, ShapesShowOnlyWithDebugLinesOnAndUntilTheyExpire) {
    StartScene("test-scene: { type: Template, Camera: {} }");
    const auto isShape = [](Color32 pixel) { return pixel.r > 200 && pixel.g < 60 && pixel.b > 200; };
    HitKey(Key::Q);
    Debugger::DrawCircleSphere({0.3f, -0.5f, 5}, 1, {1, 0, 1, 1}, 1);
    Step();
    EXPECT_EQ(CountPixels("debugger-shapes-off", isShape), 0);
    HitKey(Key::F6);
    EXPECT_GT(CountPixels("debugger-shapes", isShape), 500);
    Advance(1.1);
    EXPECT_EQ(CountPixels("debugger-shapes-gone", isShape), 0);
}

} // namespace
