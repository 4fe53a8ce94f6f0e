#include "base/Strings.h"
#include "battle/match/UIBattleTimer.h"
#include "engine/ui/Label.h"
#include "model/field/GameTime.h"
#include "support/BoardTest.h"

namespace {

/// A match clock that stands where the test puts it.
struct StillClock final : GameEventProcessing::IGameTimePredictor {
    float PredictGameTimeAt(float) const override { return Now; }
    float Now = 0;
};

struct CountdownTest : BoardTest {
    CountdownTest() {
        Types().Add<UIBattleTimer>();
        GameTime::SetGameTimePredictor(Clock);
    }

    /// Starts a countdown of each length at each frame of ten minutes of match time, and gives the game times at which
    /// it did not show the length in the first step or in the next one, for which the clock stood still.
    std::string WrongStarts(const std::function<void(int)>& start, const std::function<int()>& shown) {
        std::string wrong;
        int count = 0;
        for (int frame = 0; frame <= 600 * 60; ++frame) {
            for (const int seconds : {30, 20}) {
                Clock->Now = static_cast<float>(frame) / 60;
                start(seconds);
                const int first = shown();
                Step();
                const int second = shown();
                if ((first != seconds || second != seconds) && count++ < 3)
                    wrong += Format("{} at {}: {} then {}; ", seconds, Clock->Now, first, second);
            }
        }
        return count ? Format("{}{} in all", wrong, count) : "";
    }

    const Ref<StillClock> Clock = MakeRef<StillClock>();
};

TEST_F(CountdownTest, TheBattleTimerShowsItsValueFirstAtAnyGameTime) {
    Start(R"(
seconds: { type: IntReceiverNode }
scene:
  type: Template
  RectTransform: {}
  Canvas: {}
  children:
    timer:
      RectTransform: {}
      UIBattleTimer: { TimerValue: seconds, TimeText: ^label, ShowWhenTimeIsBelow: 100 }
      children: { label: { Label: {} } }
)");
    const Handle<Engine::Label> label = Find<Engine::Label>("timer/label");
    EXPECT_EQ(WrongStarts([&](int seconds) { On("seconds", seconds); },
                          [&] { return Strings::Parse<int>(label->Text()).value_or(-1); }),
              "");
}

TEST_F(CountdownTest, ACountdownStartsAtItsLengthAtAnyGameTime) {
    Trackable owner;
    Handle<RoutineRunner> countdown;
    int last = -1;
    const auto start = [&](int seconds) {
        if (countdown)
            countdown->Abandon();
        countdown = RoutineRunner::Create(
            GameTime::CountdownSeconds(static_cast<float>(seconds), [&](int left) { last = left; }), owner);
        countdown->Begin();
    };
    EXPECT_EQ(WrongStarts(start, [&] { return last; }), "");
}

} // namespace
