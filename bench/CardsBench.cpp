/*
 * Starts the headless game on a scene that holds just the card grid, scrolls it by a fixed step
 * each frame and times the frame. The same scroll runs over 50 and over 1000 cards, and the ratio
 * of the two shows whether a frame's cost grows with the length of the list. The clock is moved by
 * hand, so each frame advances the game by a sixtieth of a second however long it really takes.
 */
#include "Figures.h"

#include "app/Game.h"
#include "engine/assets/Assets.h"
#include "engine/os/Folders.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "meta/collection/UIScrollListOfCards.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

constexpr auto Screen = R"(
bench-scene:
  type: Template
  RectTransform: {}
  Canvas: {}
  children: { grid: { use: collection/grid } }
)";

Ref<CardList> MakeCards(int count) {
    const auto looks = Assets::All<Data::UnitAppearanceData>();
    const auto cards = MakeRef<CardList>();
    for (int i = 0; i < count; ++i) {
        const Protocol::UnitMeta meta{.base_hp = 200 + i % 50, .base_damage_max = 20, .level = 1 + i % 50};
        // Needs at least fifty appearances to be loaded. Looks, hit points and levels repeat
        // together: card 50 has look 0, 200 hit points and level 1, just as card 0 does.
        const List<Handle<Data::UnitAppearanceData>> look{looks[i % 50]};
        cards->push_back(MakeRef<CollectionUnitModel>(MakeRef<UnitModel>(MakeRef<Protocol::UnitMeta>(meta), look)));
    }
    return cards;
}

} // namespace

/// What a frame costs our own code while the collection's grid scrolls up and down at the speed of a flick.
int main() {
    Log::SetEchoLevel(LogLevel::Warning);
    ManualClock clock;
    const TempDir stateDir;
    App::Options options;
    options.Settings = {
        .DataDir = DefaultDataDir(), .StateDir = stateDir.Path(), .Headless = true, .TimeSource = &clock};
    options.Scene = "bench-scene";
    options.ExtraData.push_back({"bench.yaml", Screen});
    App::Game game(options);
    game.Start();
    RenderPipeline::Current().DrawsEveryFrame = false;

    UIScrollListOfCards& cards = *Scene::FindComponent<UIScrollListOfCards>();
    ScrollView& view = *cards.GetComponent<ScrollView>();
    DrawList list;
    for (const int count : {50, 1000}) {
        benchmark::RegisterBenchmark(Format("scroll_{}", count).c_str(), [&, count](benchmark::State& state) {
            // Outside the timed loop, so building the cards is not part of a frame's cost.
            cards.Setup(MakeCards(count));
            float speed = 60;
            for (auto _ : state) {
                const Vec2 offset = view.Offset() + Vec2(0, speed);
                view.SetOffset(offset);
                // The view did not take the offset it was given, so the scroll turns round: asked
                // for 5000 but left at 4980, it goes on with -60.
                if (std::abs(view.Offset().y - offset.y) > 1)
                    speed = -speed;
                clock.Advance(1.0 / 60);
                FrameLoop::Step();
                list.Clear();
                RenderPipeline::Current().DrawOverlay.Raise(&list);
            }
        });
    }
    const auto times = RunBenchmarks();
    // The times are in nanoseconds, hence the division.
    PrintFigure("card_scroll_frame_microseconds", times.at("scroll_1000") / 1000);
    PrintFigure("card_scroll_1000_vs_50", times.at("scroll_1000") / times.at("scroll_50"));
}
