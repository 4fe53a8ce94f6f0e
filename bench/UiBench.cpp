/*
 * Builds a scene of 120 cards as YAML text, loads it into a headless runtime and repeats one frame
 * in which nothing is changed. The same frame closure serves the timed benchmark and the single
 * counted frame after it, so both figures describe the same work. The batch count is read last,
 * from the list which that final frame filled.
 */
#include "Figures.h"

#include "engine/Core.h"
#include "engine/Runtime.h"
#include "engine/input/Pointers.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/FrameLoop.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

constexpr int CardCount = 120;

/// A long list of cards, a third of them in view.
std::string Screen() {
    std::string yaml = R"(
card:
  type: Template
  RectTransform: {}
  Image: {}
  Button: {}
  ColumnLayout: { Padding: 10, Equal: true }
  children:
    name: { Label: { Text: "Thorny <b>melon</b>", Outline: 0.12, Shadow: [0, -0.07] } }
    bar: { Slider: { Value: 0.4, Fill: ^fill }, children: { fill: { Image: {} } } }
scene:
  type: Template
  RectTransform: {}
  Canvas: {}
  ScrollView: { Content: ^cards }
  children:
    cards:
      RectTransform: { Anchor: fill-top }
      GridLayout: { Cell: [200, 230], Spacing: 10 }
      ContentFitter: { Height: true }
      children:
)";
    // The eight spaces put each card under the children key that ends the text above, and the
    // doubled braces come out single: the first line reads "card-0: { use: card }".
    for (int card = 0; card < CardCount; ++card)
        yaml += Format("        card-{}: {{ use: card }}\n", card);
    return yaml;
}

} // namespace

/// What a frame costs our own code while nothing changes: update, layout, one hover test and the draw list.
int main() {
    Runtime runtime({.Headless = true});
    // Stops at the first mistake, since a scene that loaded only in part would give figures for
    // less work.
    if (const DataMistakes mistakes = runtime.Load({{"bench.yaml", Screen()}}); !mistakes.empty())
        throw Exception(mistakes.Lines[0]);
    runtime.OpenScene("scene");

    DrawList list;
    const auto frame = [&] {
        Pointers::Raycast({100, 100});
        FrameLoop::Step();
        // Emptied each time, or the list would grow from frame to frame and the batches would add
        // up.
        list.Clear();
        RenderPipeline::Current().DrawOverlay.Raise(&list);
    };
    benchmark::RegisterBenchmark("idle_frame", [&](benchmark::State& state) {
        for (auto _ : state)
            frame();
    });
    const auto times = RunBenchmarks();

    // By now the benchmark has run many frames, so this one shows what an idle frame goes on
    // allocating, not what the first one sets up.
    const int64_t allocationsBefore = AllocationCount();
    frame();
    const int64_t allocations = AllocationCount() - allocationsBefore;

    PrintFigure("ui_idle_frame_microseconds", times.at("idle_frame") / 1000);
    PrintFigure("ui_idle_frame_allocations", static_cast<double>(allocations));
    PrintFigure("ui_batches", static_cast<double>(list.Batches().size()));
}
