/*
 * Queues arriving events and hands them to a handler as the predicted match time passes their
 * stamps. Each arrival first teaches the clock, then joins the queue; a loop releases what is due
 * once per frame. End only lowers a flag, upon which the loop empties the queue and finishes.
 */
#pragma once

#include "battle/playback/AdaptiveClock.h"
#include "battle/playback/IGameEventProcessor.h"
#include "engine/scene/Time.h"
#include "engine/tasks/Task.h"
#include "model/field/GameTime.h"

#include <deque>

namespace GameEventProcessing {

/// A playback that holds each event back until its own clock has passed the event's stamp, and never
/// reorders them. The handler is given the time of the release, not the stamp.
template <class T>
class BufferedGameEventProcessor : public IGameEventProcessor<T>, public IGameTimePredictor, public Trackable {
public:
    BufferedGameEventProcessor(std::string_view name, Callback<float, T> handler, float bufferTime,
                               float compensationRate, Buffering buffering = Buffering::Fixed)
        : _handler(std::move(handler)), _clock(name, bufferTime, compensationRate, buffering) {}

    void Start(float clientTime, float gameTime, float timeScale) override {
        // When the given time or scale is refused, playback still starts, from game time 0 at
        // normal speed.
        if (!_clock.Synchronize(clientTime, gameTime, timeScale))
            _clock.Synchronize(clientTime, 0, 1);
        _isRunning = true;
        // After an End, the loop may still be waiting for its next frame. It then sees _isRunning
        // set again and carries on; starting another would leave two loops on one queue.
        if (_isLooping)
            ReleaseDueEvents();
        else
            UpdateTaskAsync();
    }

    void OnGameEventReceivedFromServer(float clientTime, float gameTime, T payload) override {
        // An event whose stamp the clock refuses is not queued and never reaches the handler.
        if (_clock.Observe(clientTime, gameTime))
            _buffer.push_back({gameTime, std::move(payload)});
    }

    void OnTimeScaleChangedReceivedFromServer(float clientTime, float gameTime, float timeScale) override {
        _clock.Synchronize(clientTime, gameTime, timeScale);
    }

    /// The events that are still queued follow in the next frame, each with its own stamp.
    void End(float) override { _isRunning = false; }

    float PredictGameTimeAt(float clientTime) const override { return _clock.PredictGameTimeAt(clientTime); }

protected:
    void DropQueue() { _buffer.clear(); }

private:
    struct Entry {
        float GameTime;
        T Payload;
    };

    Task<> UpdateTaskAsync() {
        _isLooping = true;
        try {
            while (_isRunning) {
                ReleaseDueEvents();
                co_await NextFrame();
            }
            // The clock is no longer consulted here. _isLooping stays set until the queue is
            // empty.
            while (!_buffer.empty())
                ReleaseFirst(_buffer.front().GameTime);
        } catch (...) {
            // Without this, a throwing handler would leave the flag set, and the next Start would
            // rely on a loop that has ended.
            _isLooping = false;
            throw;
        }
        _isLooping = false;
    }

    void ReleaseDueEvents() {
        const float now = PredictGameTimeAt(Time::UnscaledNow());
        // Only the front is compared. With stamps 5.0 and 4.8 queued in that order, a time of 4.9
        // releases neither, and 5.1 releases both, each with 5.1.
        while (!_buffer.empty() && now > _buffer.front().GameTime)
            ReleaseFirst(now);
    }

    void ReleaseFirst(float gameTime) {
        // The event leaves the queue before the handler runs, so the handler may add to or clear
        // the queue, and an exception does not cause the same event to be released twice.
        const T payload = std::move(_buffer.front().Payload);
        _buffer.pop_front();
        _handler(gameTime, payload);
    }

    Callback<float, T> _handler;
    AdaptiveClock _clock;
    std::deque<Entry> _buffer;
    bool _isRunning = false;
    bool _isLooping = false;
};

} // namespace GameEventProcessing
