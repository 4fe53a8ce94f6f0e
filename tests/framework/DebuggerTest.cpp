/*
 * Tests the debugger overlay through its menu, where slash-separated paths lead to nodes that hold
 * widgets. Tests put something in with Display, a logger or a chart, then fetch the widget by path
 * and read it. The shape, chart and object tests work with the drawer or the widgets themselves,
 * and look at queues, plots and entry texts instead of pixels.
 */
#include "framework/debugger/Debugger.h"
#include "FrameworkTest.h"
#include "engine/render/Material.h"
#include "framework/debugger/DebuggerComponent.h"
#include "framework/debugger/widgets/ChartWidgets.h"
#include "framework/debugger/widgets/ObjectWidget.h"

using namespace HVUtils;
using namespace HVUtils::Debugger;
using namespace HVUtils::Debugger::Widgets;
using testing::ElementsAre;

namespace {

class DebuggerTest : public FrameworkTest {
protected:
    template <class T>
    Ref<T> WidgetAt(std::string_view path) {
        // The lookup creates a node that is missing, so a mistyped path adds an entry to the menu.
        return Overlay->Menu().GetOrCreateNode(path).Widget.As<T>();
    }

    List<std::string> LinesAt(std::string_view path) {
        List<std::string> lines;
        for (const auto& message : WidgetAt<DebuggerLogHandler>(path)->Messages())
            lines.push_back(Format("{} {}", message.Frame, message.Text));
        return lines;
    }

    static std::string Entries(INestedWidget& widget) {
        std::string text;
        widget.ForEachEntry([&](const std::string& name, const Ref<IWidget>& child) {
            // An entry without a child widget prints as a bare "name=", and so does one whose
            // widget has no text. Children must be string widgets.
            text += Format("{}={} ", name, child ? child.As<StringWidget>()->Text() : std::nullopt);
        });
        return text;
    }

    // Made with the fixture, so the overlay exists, still hidden, before a test body runs.
    const Handle<DebuggerComponent> Overlay = GetOrCreateInstance();
};

TEST_F(DebuggerTest, StartsHiddenWithItsOwnEntriesAndKeepsEmptySegments) {
    Debugger::Display("a//b", 0.5f);
    List<std::string> names;
    for (const auto& [name, child] : Overlay->Menu().Root().Children())
        names.push_back(name);
    EXPECT_THAT(names, ElementsAre("Log", "FPS", "Debug", "a"));
    EXPECT_FALSE(Overlay->IsEnabled());
    // The empty part between the two slashes is a node of its own with an empty name.
    EXPECT_TRUE(Overlay->Menu().GetOrCreateNode("a").Children().Contains(""));
    // Clears remembered paths, so the lookup below has to find the same node by walking the menu.
    WidgetAt<ActionWidget>("Debug/Clear path cache")->DoAction();
    EXPECT_EQ(WidgetAt<StringWidget>("a//b")->Text(), "0.5");
}

TEST_F(DebuggerTest, AnEntryKeepsAWidgetOfTheSameKindAndReplacesAnother) {
    int ran = 0;
    Debugger::Display("x", [&] { ran = 1; });
    const auto button = WidgetAt<ActionWidget>("x");
    Debugger::Display("x", [&] { ran = 2; });
    button->DoAction();
    // The first button runs the second action, which shows that the widget was kept and its action
    // swapped.
    EXPECT_EQ(ran, 2);

    const auto chart = GetChart("x", 100);
    // The chart is already there, so the size asked for here does not apply and 600 by 300
    // remains.
    EXPECT_EQ(GetChart("x", 5, {1, 1}), chart);
    EXPECT_EQ(WidgetAt<FpsWidget>("x")->GetSize({}), Vec2(600, 300));
    Overlay->Menu().Track("x", 1);
    EXPECT_EQ(GetChart("x", 100), WidgetAt<ChartWidget>("x"));
}

TEST_F(DebuggerTest, ACategoryKeepsItsLastLinesAndOnlyTheEngineLogIsCaptured) {
    CreateLogger("Logs/Battle", 2).Info("forgotten");
    Step(3);
    CreateLogger("Logs/Battle", 100, true).Tagged("bud").Info("hit for {}", 4);
    CreateLogger("Logs/Battle").LogException(FormatError("{braces}"));
    Log::Info("from the engine");

    // Three lines were written and the last two are left. The leading 3 is the frame after
    // Step(3), and the braces in the error's text are not taken for a format.
    EXPECT_THAT(LinesAt("Logs/Battle"), ElementsAre("3 bud: hit for 4", "3 FormatError: {braces}"));
    // The battle lines are missing here, because the debugger's own loggers do not pass through
    // the engine log.
    EXPECT_THAT(LinesAt("Log"), ElementsAre("0 [DEBUGGER] ENABLED", "3 from the engine"));
}

TEST_F(DebuggerTest, AFrameTimeChartLabelsItsLastSamples) {
    FpsWidget chart;
    for (int i = 0; i < 600; ++i)
        chart.Track(i % 2 == 0 ? 0.016f : 0.033f);
    const auto& plot = chart.UpdatePlot();
    std::string labels;
    for (const auto& tick : plot.XTicks)
        labels += Format("{}, ", tick.Value);
    for (const auto& tick : plot.YTicks)
        labels += chart.LabelText(tick.Value) + ", ";
    // 600 samples give a mark per hundred, and between 16 and 33 ms the round values are 20 and
    // 30.
    EXPECT_EQ(labels, "100, 200, 300, 400, 500, 600, 20 ms, 30 ms, ");
}

TEST_F(DebuggerTest, AGridIsBoundedWhateverTheSamples) {
    const float infinity = std::numeric_limits<float>::infinity();
    // Pairs that break a naive grid: no range at all, neighbouring floats near 1e9, which lie 64
    // apart so that a small step adds nothing, values that are not finite, and a range of 6e38
    // that overflows a float.
    for (const Vec2 samples : {Vec2(0), Vec2(1e9f), Vec2(1e9f, 1e9f + 64), Vec2(NAN, infinity), Vec2(-3e38f, 3e38f)}) {
        for (const auto& chart : List<Ref<BaseChartWidget>>{MakeRef<FpsWidget>(), MakeRef<ChartWidget>()}) {
            chart->Track(samples.x);
            chart->Track(samples.y);
            EXPECT_LT(chart->UpdatePlot().Lines.size(), 1000u);
        }
    }
}

TEST_F(DebuggerTest, ShapesExpireWhileHiddenAndShowingLeaksNothing) {
    Step();
    // Counted after a step, as is the final count, so both are taken at the same point between
    // frames.
    const int objects = ObjectStore::Instance().LiveCount();
    DrawCircleSphere({}, 0.3f, Color::Black, 1);
    Advance(0.9);
    // The sphere is drawn as three circles that live for 1 second: they are still there at 0.9 and
    // gone at 1.1, though the overlay stays hidden.
    EXPECT_EQ(Overlay->Shapes().Queue().Count(), 3);
    Advance(0.2);
    EXPECT_TRUE(Overlay->Shapes().Queue().empty());

    Overlay->SetEnabled(true);
    Overlay->SetEnabled(false);
    Step();
    EXPECT_EQ(ObjectStore::Instance().LiveCount(), objects);
}

TEST_F(DebuggerTest, AConeOpensSideways) {
    Drawer drawer;
    // The direction's length of 5 is ignored and the pieces are 2 long. The 90 degrees are the
    // full opening, so the sides lean 45 degrees and end √2 to the side and √2 forward.
    drawer.DrawCone({1, 0, 0}, {0, 0, 5}, 2, 90, Color::White, 0);
    const float side = std::sqrt(2.0f);
    int piece = 0;
    // The transform takes the local point (0, 0, 1) to the end of its piece. The number printed on
    // failure is one above the index, since it is read after the increment.
    for (const Vec3 end : {Vec3(1, 2, 0), Vec3(1, 0, 2), Vec3(1 - side, 0, side), Vec3(1 + side, 0, side)})
        EXPECT_LT(glm::distance(Vec3(drawer.Queue()[piece++].Transform * Vec4(0, 0, 1, 1)), end), 1e-4f) << piece;
    EXPECT_EQ(drawer.Queue()[0].Material, drawer.Queue()[3].Material);
}

struct Plant final : Asset, IHasProperties {
    static void Describe(TypeBuilder<Plant>& type) {
        type.Field("Height", &Plant::Height);
        type.Field("Ripe", &Plant::Ripe);
    }

    List<Member> Properties() const override {
        // The getter throws so that a test can tell whether and how often the property was read.
        return {{"Fruit", &typeid(int), []() -> Value { throw Exception("no fruit yet"); }}};
    }

    float Height = 1.5f;
    bool Ripe = false;
};

TEST_F(DebuggerTest, AnObjectIsReadOnlyWhereItIsExpanded) {
    ObjectWidget widget(CreateAsset<Plant>("bean"));
    // Nothing is expanded, so no value is read and the getter does not throw.
    EXPECT_EQ(Entries(widget), "Height= Ripe= get Fruit= ");
    widget.SetExpanded(0, true);
    widget.SetExpanded(2, true);
    // Expanding entry 2 runs the getter: its error is logged once, the text stays empty and the
    // other entries are unharmed.
    EXPECT_EQ(Entries(widget), "Height=1.5 Ripe= get Fruit= ");
    EXPECT_EQ(Logged.Take("no fruit yet"), 1);

    widget.SetValue(CreateAsset<Plant>("pea"));
    // A new object starts folded, although its fields have the same names.
    EXPECT_FALSE(widget.GetExpanded(0));
}

TEST_F(DebuggerTest, CollectionsListTheirItemsAsTheyStand) {
    const auto prices = MakeRef<OrderedMap<std::string, int>>();
    DictionaryWidget<std::string, int> dictionary(prices);
    // Added after the widget was made, and still listed: the widget reads the shared map when it
    // is walked.
    prices->Add("pea", 2);
    EXPECT_EQ(Entries(dictionary), "pea=2 ");

    EnumerableWidget<float> list(MakeRef<List<float>>(List<float>{0.5f, 2}));
    EXPECT_EQ(Entries(list), "0=0.5 1=2 ");
    // A map is not a list of floats, so it is refused when it is set.
    EXPECT_THROW(list.SetValue(prices), CastError);
}

} // namespace
