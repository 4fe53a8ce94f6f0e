#include "Figures.h"
#include "app/Game.h"
#include "engine/Core.h"
#include "engine/os/Folders.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "protocol/messages/Matchmaking.h"
#include "standin/server/Server.h"
#include "standin/server/Session.h"
#include "standin/server/features/Matches.h"
#include "support/OtherThreads.h"
#include "support/TempDir.h"
#include "toolkit/ServerNodes.h"

#include <ctime>

namespace {

using namespace Engine;
using Protocol::UnitBase;

constexpr int FramesPerSecond = 60;
constexpr int BattleSeconds = 15;
constexpr int FramesBetweenPictures = 20;

constexpr std::array Cast{UnitBase::BUD,         UnitBase::DUMMY, UnitBase::BUMBLE_BEE, UnitBase::SHROOMI,
                          UnitBase::SEED,        UnitBase::GHOST, UnitBase::DA_BOMB,    UnitBase::HEALTHY_ANGEL,
                          UnitBase::SPICY_DEVIL, UnitBase::SHELL, UnitBase::CACTO,      UnitBase::SUNNY};

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The real game against a server that runs between its frames, so that only the client is timed.
class Battle {
public:
    Battle() {
        _server.Seed(1);
        RenderPipeline::Current().DrawsEveryFrame = false;
        _game.Start();
        RenderPipeline::Current().Capture(); // Opens the graphics context, without which no mesh can be gathered.
        StepUntil([] { return Scene::Find("home-page"); });
        Nodes::Server::SendToServer(Protocol::C2SStartMatchmaking{});
        StepUntil([this] { return Match() && Match()->Phase() == Standin::MatchPhase::Build; });
        FillFields();
        Match()->PlayForPlayer({.care = 1, .hesitation = 1});
        Match()->Ready();
    }

    /// One frame, with all that drawing takes short of the graphics driver. Returns its milliseconds.
    double Step() {
        _clock.Advance(1.0 / FramesPerSecond);
        WaitForOtherThreads();
        _server.Poll();
        WaitForOtherThreads();

        const double start = ThreadMilliseconds();
        FrameLoop::Step();
        if (const Handle<Camera> camera = Camera::Main()) {
            _queue.Begin(camera->View());
            for (Renderer* renderer : Renderer::All())
                _queue.Add(*renderer);
        }
        _overlay.Clear();
        RenderPipeline::Current().DrawOverlay.Raise(&_overlay);
        return ThreadMilliseconds() - start;
    }

    Standin::Match* Match() const { return _server.Player().Get<Standin::Matches>().Current(); }

private:
    template <class Condition>
    void StepUntil(Condition isMet) {
        for (int frame = 0; !isMet(); ++frame) {
            if (frame > 30 * FramesPerSecond)
                throw Exception("The battle did not begin");
            Step();
        }
    }

    /// The whole cast on each side, which is as many units as a ranked field has slots.
    void FillFields() {
        for (const int player : {1, 2}) {
            const Ref<Protocol::FieldState> field = Match()->FieldOf(player);
            auto base = Cast.begin();
            for (const Ref<Protocol::SlotState>& slot : *field->slots)
                if (slot->id != Protocol::SlotMetaId::SLOT_1_2)
                    Match()->SetUnit({player, slot->id}, Protocol::UnitMetaId(static_cast<int>(*base++) * 1000 + 1));
        }
        for (int frame = 0; frame < 2 * FramesPerSecond; ++frame)
            Step();
    }

    TempDir _state;
    ManualClock _clock;
    Standin::Server _server{{DefaultDataDir(), _state.Path(), &_clock}};
    App::Game _game{
        {.Settings = {.DataDir = DefaultDataDir(), .StateDir = _state.Path(), .Headless = true, .TimeSource = &_clock},
         .AuthUrl = _server.AuthUrl()}};
    RenderQueue _queue;
    DrawList _overlay;
};

struct Figures {
    double Median = 0;
    double P99 = 0;
    int DrawCalls = 0;
};

/// A run's first battle, so that it pays for every pool and picture that is made on first use.
Figures Measure() {
    Battle battle;
    std::vector<double> frames;
    int drawCalls = 0;
    for (int frame = 0; frame < BattleSeconds * FramesPerSecond; ++frame) {
        frames.push_back(battle.Step());
        if (frame % FramesBetweenPictures == 0) {
            RenderPipeline::Current().Capture();
            drawCalls = std::max(drawCalls, RenderPipeline::Current().DrawCalls());
        }
    }
    if (battle.Match()->Phase() != Standin::MatchPhase::Battle)
        throw Exception("The battle ended before the measurement");
    std::ranges::sort(frames);
    return {frames[frames.size() / 2], frames[frames.size() * 99 / 100], drawCalls};
}

} // namespace

/// Both fields are full and both sides cast. As in the other benchmarks, the best of several runs counts.
int main() {
    Log::SetEchoLevel(LogLevel::Warning);
    const Figures best = std::ranges::min({Measure(), Measure(), Measure()}, {}, &Figures::P99);
    PrintFigure("battle_frame_ms_median", best.Median);
    PrintFigure("battle_frame_ms_p99", best.P99);
    PrintFigure("battle_draw_calls", best.DrawCalls);
}
