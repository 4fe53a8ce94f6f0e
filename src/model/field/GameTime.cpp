/*
 * Offers match time, as predicted from the unscaled local clock, and routines that wait on it.
 * SetGameTimePredictor has to come first, because the prediction is used unchecked. The routines
 * ask for the time anew on each frame, so they follow the predictor's corrections instead of
 * adding up frame times.
 */
#include "model/field/GameTime.h"

#include "base/Numbers.h"
#include "base/PerRun.h"
#include "engine/scene/Time.h"

namespace GameTime {
namespace {

struct MatchClock {
    Ref<GameEventProcessing::IGameTimePredictor> GameTimePredictor;
};

} // namespace

void SetGameTimePredictor(Ref<GameEventProcessing::IGameTimePredictor> predictor) {
    PerRun<MatchClock>().GameTimePredictor = std::move(predictor);
}

float PredictedGameTime() {
    return PerRun<MatchClock>().GameTimePredictor->PredictGameTimeAt(Time::UnscaledNow());
}

float TimeProgress(float startGameTime, float endGameTime) {
    return Math::InverseLerp(startGameTime, endGameTime, PredictedGameTime());
}

// A start that already lies in the past is joined midway: 0.5 late in a duration of 2, the first
// progress is about 0.25. If the whole duration has passed, only started and completed are called.
// Progress 1 is not reported, so completed has to set the final state.
Routine AnimationWithDelay(float startAnimationAtGameTime, float animationDuration, Callback<> started,
                           Callback<float> progress, Callback<> completed) {
    const auto elapsed = [&] { return PredictedGameTime() - startAnimationAtGameTime; };
    while (elapsed() < 0)
        co_await NextFrame();
    started();
    while (elapsed() < animationDuration) {
        progress(Math::InverseLerp(0, animationDuration, elapsed()));
        co_await NextFrame();
    }
    completed();
}

Routine CallAfterDelay(float delay, Callback<> callback) {
    const float until = PredictedGameTime() + delay;
    while (PredictedGameTime() < until)
        co_await NextFrame();
    callback();
}

// Rounds up, so 2.8 seconds left count as 3, and 0 is reached only when the time is over.
int SecondsLeft(float startGameTime, float duration) {
    return Math::CeilToInt(duration - (PredictedGameTime() - startGameTime));
}

// Reports on every frame and not just when the number changes, so the callback must bear repeats,
// including the closing 0.
Routine CountdownSeconds(float duration, Callback<int> callback) {
    const float start = PredictedGameTime();
    callback(Math::CeilToInt(duration));
    while (SecondsLeft(start, duration) > 0) {
        co_await NextFrame();
        callback(SecondsLeft(start, duration));
    }
    callback(0);
}

} // namespace GameTime
