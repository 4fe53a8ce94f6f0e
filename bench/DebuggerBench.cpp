/*
 * Counts allocations per frame twice, first with no work and then with a chart, a read-out and a
 * sphere sent to the debugger in each frame, and prints the difference, so that what a bare frame
 * allocates cancels out.
 */
#include "Figures.h"
#include "engine/Runtime.h"
#include "engine/scene/FrameLoop.h"
#include "framework/debugger/Debugger.h"

using namespace HVUtils;

namespace {

double AllocationsPerFrame(ManualClock& clock, const Callback<>& work) {
    constexpr int Frames = 600;
    const auto run = [&] {
        for (int i = 0; i < Frames; ++i) {
            clock.Advance(1.0 / 60);
            work();
            FrameLoop::Step();
        }
    };
    // The first 600 frames are not counted: they let buffers and tables that are made on first use
    // reach their size.
    run();
    const int64_t before = AllocationCount();
    run();
    return static_cast<double>(AllocationCount() - before) / Frames;
}

} // namespace

/// What the hidden debugger costs while the game goes on feeding it.
int main() {
    ManualClock clock;
    const Engine::Runtime runtime({.Headless = true, .TimeSource = &clock});
    const double without = AllocationsPerFrame(clock, nullptr);

    const auto chart = Debugger::GetChart("LAG/PredictionError", 100);
    const double with = AllocationsPerFrame(clock, [&] {
        chart->Track(0.01f);
        Debugger::Display("LAG/A read-out with a long path", 0.5f);
        Debugger::DrawCircleSphere({}, 0.3f, Color::Black, 1);
    });
    PrintFigure("debugger_hidden_allocations_per_frame", with - without);
}
