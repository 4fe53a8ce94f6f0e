/*
 * Keeps the settings, frame rate and flags of the run in one `State`. The setters only record a
 * value for others to read, except `SetPaused`, which also runs the pause hooks.
 */
#include "engine/os/Application.h"

#include "base/PerRun.h"
#include "engine/scene/FrameLoop.h"

namespace Engine::Application {
namespace {

struct State {
    Settings Configured;
    int TargetFrameRate = 60;
    bool IsQuitting = false;
    bool IsPaused = false;
};

} // namespace

const Settings& GetSettings() {
    return PerRun<State>().Configured;
}

void Configure(Settings settings) {
    PerRun<State>().Configured = std::move(settings);
}

void Quit() {
    PerRun<State>().IsQuitting = true;
}

bool IsQuitting() {
    return PerRun<State>().IsQuitting;
}

int TargetFrameRate() {
    return PerRun<State>().TargetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1.
    PerRun<State>().TargetFrameRate = std::max(1, framesPerSecond);
}

bool IsPaused() {
    return PerRun<State>().IsPaused;
}

void SetPaused(bool paused) {
    // The new value is stored before the hooks run, so they see it in `IsPaused`. Setting the same
    // value again runs none.
    if (std::exchange(PerRun<State>().IsPaused, paused) != paused)
        FrameLoop::RunPauseHooks(paused);
}

} // namespace Engine::Application
