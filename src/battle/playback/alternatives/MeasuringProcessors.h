/*
 * Turns server events into handler calls and at the same time keeps a clock that predicts game
 * time from client time. The base class holds an anchor, a pair of game and client time, and
 * extrapolates from it by the time scale; an event goes through `Measure`, which charts the
 * prediction error and moves the anchor, and then to the handler. Subclasses shift the prediction
 * or delay the events, but reuse that anchor. `Start` has to come first, as the scale is 0 until
 * then and the clock would stand still between events.
 */
#pragma once

#include "battle/playback/IGameEventProcessor.h"
#include "engine/scene/Time.h"
#include "engine/tasks/Task.h"
#include "framework/debugger/Debugger.h"
#include "model/field/GameTime.h"

#include <deque>

// Playbacks that can take the place of the live one. Each sets its clock by the last event.
namespace GameEventProcessing {

/// Plays every event as it arrives.
template <class T>
class SimpleGameEventProcessor : public IGameEventProcessor<T>, public IGameTimePredictor {
public:
    explicit SimpleGameEventProcessor(Callback<float, T> eventHandler) : _eventHandler(std::move(eventHandler)) {}

    // Goes through the virtual method, so that a subclass's own reset also runs at the start.
    void Start(float clientTime, float gameTime, float timeScale) override {
        OnTimeScaleChangedReceivedFromServer(clientTime, gameTime, timeScale);
    }

    void OnGameEventReceivedFromServer(float clientTime, float gameTime, T payload) override {
        // The error is worked out as an argument, before `Measure` moves the anchor; afterwards
        // the clock would already agree with the event. The handler runs last and sees the moved
        // clock.
        Measure(clientTime, gameTime, gameTime - PredictGameTimeAt(clientTime));
        _eventHandler(gameTime, payload);
    }

    void OnTimeScaleChangedReceivedFromServer(float clientTime, float gameTime, float timeScale) override {
        _gameTimeScale = timeScale;
        _lastMeasuredGameTime = gameTime;
        _lastMeasuredGameTimeAtClientTime = clientTime;
    }

    void End(float) override {}

    // Anchored at game time 50 and client time 10 with a scale of 2, client time 10.5 gives 50 +
    // 0.5 * 2 = 51.
    float PredictGameTimeAt(float clientTime) const override {
        return _lastMeasuredGameTime + (clientTime - _lastMeasuredGameTimeAtClientTime) * _gameTimeScale;
    }

protected:
    virtual void Measure(float clientTime, float gameTime, float predictionError) {
        if (_predictionErrorChart)
            _predictionErrorChart->Track(predictionError);
        _lastMeasuredGameTime = gameTime;
        _lastMeasuredGameTimeAtClientTime = clientTime;
    }

    Callback<float, T> _eventHandler;

private:
    Ref<HVUtils::Debugger::ILineChart> _predictionErrorChart = HVUtils::Debugger::GetChart("LAG/PredictionError", 100);
    float _gameTimeScale = 0;
    float _lastMeasuredGameTime = 0;
    float _lastMeasuredGameTimeAtClientTime = 0;
};

/// The same, but its clock does not jump at an event: it carries the error along.
template <class T>
class CompensationGameEventProcessor final : public SimpleGameEventProcessor<T> {
    using Simple = SimpleGameEventProcessor<T>;

public:
    /// The error is not bounded: `maxPredictionError` has no effect.
    CompensationGameEventProcessor(Callback<float, T> eventHandler, [[maybe_unused]] float maxPredictionError)
        : Simple(std::move(eventHandler)) {}

    // The new anchor is taken as exact, so here the clock does jump to the server's time.
    void OnTimeScaleChangedReceivedFromServer(float clientTime, float gameTime, float timeScale) override {
        Simple::OnTimeScaleChangedReceivedFromServer(clientTime, gameTime, timeScale);
        _lastPredictionError = 0;
    }

    // If the clock says 10.0 when an event stamped 10.2 arrives, the error is 0.2 and the anchor
    // becomes 10.2; taking off 0.2 gives 10.0 again, so the clock runs on without a step.
    float PredictGameTimeAt(float clientTime) const override {
        return Simple::PredictGameTimeAt(clientTime) - _lastPredictionError;
    }

private:
    void Measure(float clientTime, float gameTime, float predictionError) override {
        Simple::Measure(clientTime, gameTime, predictionError);
        _lastPredictionError = predictionError;
    }

    float _lastPredictionError = 0;
};

/// Holds each event for a fixed time from its arrival. Each `Start` adds a loop that releases at most one event a
/// frame.
template <class T>
class JitterBufferedGameEventProcessor final : public SimpleGameEventProcessor<T>, public Trackable {
    using Simple = SimpleGameEventProcessor<T>;

public:
    JitterBufferedGameEventProcessor(Callback<float, T> eventHandler, float bufferTime)
        : Simple(std::move(eventHandler)), _bufferTime(bufferTime) {}

    void Start(float clientTime, float gameTime, float timeScale) override {
        Simple::Start(clientTime, gameTime, timeScale);
        // Set before the loop starts, because the loop tests it at once and would otherwise go
        // straight to its end.
        _processing = true;
        ProcessBufferedEventsAsync();
    }

    void OnGameEventReceivedFromServer(float clientTime, float gameTime, T payload) override {
        _eventBuffer.push_back({clientTime, gameTime, std::move(payload)});
    }

    /// What is still queued follows in the next frame.
    void End(float) override { _processing = false; }

    // With a buffer of 0.2 and a scale of 1, an event stamped 50.0 that arrives at 10.0 is
    // released at 10.2, when the clock reads 50.0 + 0.2 - 0.2 = 50.0.
    float PredictGameTimeAt(float clientTime) const override {
        return Simple::PredictGameTimeAt(clientTime) - _bufferTime;
    }

private:
    struct Entry {
        float ReceivedAt;
        float GameTime;
        T Payload;
    };

    Task<> ProcessBufferedEventsAsync() {
        while (_processing) {
            const float now = Time::UnscaledNow();
            if (!_eventBuffer.empty() && now - _eventBuffer.front().ReceivedAt >= _bufferTime) {
                const Entry& first = _eventBuffer.front();
                // The anchor is the moment of arrival, not of release, since `PredictGameTimeAt`
                // takes the buffer time off by itself. `first` refers into the queue, so this must
                // come before the entry is popped.
                this->Measure(first.ReceivedAt, first.GameTime, first.GameTime - PredictGameTimeAt(now));
                ReleaseFirst();
            }
            co_await NextFrame();
        }
        // After `End` the rest goes out in order, without waiting for its buffer time and without
        // `Measure`, so the clock keeps its last anchor.
        while (!_eventBuffer.empty())
            ReleaseFirst();
    }

    void ReleaseFirst() {
        this->_eventHandler(_eventBuffer.front().GameTime, _eventBuffer.front().Payload);
        _eventBuffer.pop_front();
    }

    float _bufferTime;
    std::deque<Entry> _eventBuffer;
    bool _processing = false;
};

} // namespace GameEventProcessing
