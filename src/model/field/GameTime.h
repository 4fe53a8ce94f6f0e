#pragma once

#include "base/Callback.h"
#include "engine/tasks/Routine.h"

namespace GameEventProcessing {

/// Knows what the server's match clock reads.
class IGameTimePredictor {
public:
    virtual ~IGameTimePredictor() = default;

    /// `clientTime` is unscaled.
    virtual float PredictGameTimeAt(float clientTime) const = 0;
};

} // namespace GameEventProcessing

/// The match clock, in seconds, as every battle view reads it. Its routines take one step a frame, the first at once.
namespace GameTime {

/// It stays between matches, so the clock runs on from the last one.
void SetGameTimePredictor(Ref<GameEventProcessing::IGameTimePredictor> predictor);

float PredictedGameTime();

/// From 0 to 1; 0 for an empty span.
float TimeProgress(float startGameTime, float endGameTime);

/// `progress` never gets the end value: `completed` takes its place.
Routine AnimationWithDelay(float startAnimationAtGameTime, float animationDuration, Callback<> started,
                           Callback<float> progress, Callback<> completed);

Routine CallAfterDelay(float delay, Callback<> callback);

/// The seconds left, rounded up, of a span that began at a game time. Counted from the start rather than to an end
/// time, which a float would round up past the span at some game times: at its start it is the span itself.
int SecondsLeft(float startGameTime, float duration);

/// Calls back every frame with the seconds left, rounded up, and at the end once more with 0.
Routine CountdownSeconds(float duration, Callback<int> callback);

} // namespace GameTime
