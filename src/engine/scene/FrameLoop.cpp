/*
 * Runs a frame as a set sequence of component hooks, due waits and phase handlers.
 */
#include "engine/scene/FrameLoop.h"

#include "base/Log.h"
#include "base/PerRun.h"
#include "engine/scene/ComponentSchedule.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Time.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/Waits.h"

namespace FrameLoop {
namespace {

struct LoopState {
    // Sized by the last phase, so `EndOfFrame` has to stay last in the enum.
    std::array<Event<>, static_cast<int>(Phase::EndOfFrame) + 1> Phases;
    double FixedTime = 0;
};

void Run(Phase phase) {
    On(phase).ForEach([](const Callback<>& handler) { Log::Guard(nullptr, handler); });
}

} // namespace

Event<>& On(Phase phase) {
    return PerRun<LoopState>().Phases[static_cast<int>(phase)];
}

void Step() {
    auto& components = PerRun<ComponentSchedule>();
    Time::BeginFrame();
    Log::DeliverQueued();
    Run(Phase::Events);
    MainThread::RunPosted();
    Run(Phase::Input);

    // The reference carries the remainder into the next frame: from 0, with a delta of 0.02 and
    // the clock at 0.05, two steps run and `FixedTime` stays at 0.04.
    for (double& time = PerRun<LoopState>().FixedTime; time + Time::FixedDelta <= Time::NowExact();) {
        time += Time::FixedDelta;
        components.RunFixedUpdates();
        Run(Phase::FixedStep);
        FrameWait::ResumeDue(FrameWait::Step::FixedStep);
    }

    components.RunUpdates();
    FrameWait::ResumeDue(FrameWait::Step::Update);
    Run(Phase::Update);
    Run(Phase::Animation);
    components.RunLateUpdates();
    Run(Phase::LateUpdate);
    Run(Phase::Layout);
    Run(Phase::Render);
    FrameWait::ResumeDue(FrameWait::Step::EndOfFrame);
    Run(Phase::EndOfFrame);
    // Comes last, so that objects destroyed during the frame outlive the hooks that may still hold
    // pointers to them.
    ObjectStore::Instance().FreeRetired();
}

void RunGuiHooks() {
    PerRun<ComponentSchedule>().RunGui();
}

void RunPauseHooks(bool paused) {
    ComponentSchedule::RunPause(paused);
}

} // namespace FrameLoop
