/*
 * Feeds the stamps of arriving events into a regression that predicts game time, and puts the
 * events into a ring. A separate task, started by `Start` and stopped through its token, takes
 * them out once `GameTime` has passed their time. The two sides share only the ring, so the
 * regression has no direct say in when an event is released.
 */
#include "battle/playback/alternatives/OldGameEventProcessor.h"

#include "base/Log.h"
#include "framework/debugger/Debugger.h"
#include "protocol/messages/Match.h"

namespace GameEventProcessing {

namespace Debugger = HVUtils::Debugger;

OldGameEventProcessor::OldGameEventProcessor(Handler handler)
    : _handler(std::move(handler)), _chart(Debugger::GetChart("LAG/Chart", 200, {600, 300})) {
    // Adds nothing, but puts the starting value on display.
    WidenWindow(0);
    Debugger::Display("LAG/Jitter WND +50ms", Callback<>(this, [this] { WidenWindow(0.05f); }));
    Debugger::Display("LAG/Jitter WND -50ms", Callback<>(this, [this] { WidenWindow(-0.05f); }));
}

void OldGameEventProcessor::WidenWindow(float seconds) {
    Debugger::Display("LAG/Jitter WND", _jitterBufferDelayWindow += seconds);
}

void OldGameEventProcessor::OnGameEventReceivedFromServer(float clientTime, float gameTime,
                                                          Ref<Protocol::S2CGameEvent> payload) {
    // An error above 1 second means that the old points belong to another line: predicted 12.5
    // against a stamp of 11.0 drops them, so that they don't bend the new fit.
    if (std::abs(PredictGameTimeAt(clientTime) - gameTime) > ResetModelWhenErrorIsAbove)
        _regression.Reset();
    _regression.Update(clientTime, gameTime);
    _lastMeasureAtClientTime = clientTime;
    _lastMeasureGameTimeValue = gameTime;
    if (_chart)
        _chart->Track(GameTime::PredictedGameTime() - gameTime + _jitterBufferDelayWindow);
    _jitterBuffer.AddEvent(payload->time, payload);
}

void OldGameEventProcessor::OnTimeScaleChangedReceivedFromServer(float clientTime, float gameTime, float timeScale) {
    _regression.Reset();
    // Three made-up points give the fit its slope before real stamps come in: game time 10 with a
    // scale of 2 yields 10, 12 and 14.
    for (const float seconds : {0.0f, 1.0f, 2.0f})
        _regression.Update(clientTime + seconds, gameTime + seconds * timeScale);
    _lastMeasureAtClientTime = clientTime;
    _lastMeasureGameTimeValue = gameTime;
    _timeScale = timeScale;
}

float OldGameEventProcessor::PredictGameTimeAt(float clientTime) const {
    return _regression.TryPredict(clientTime)
        .value_or(_lastMeasureGameTimeValue + (clientTime - _lastMeasureAtClientTime) * _timeScale);
}

Task<> OldGameEventProcessor::EventConsumeTask(CancellationToken token) {
    constexpr int MaxEventsPerFrame = 100;
    while (!_jitterBuffer.Current().Unprocessed)
        co_await NextFrame(token);
    Log::Info("First game event time: {0}", _jitterBuffer.Current().Time);

    for (;;) {
        for (int i = 0; i < MaxEventsPerFrame; ++i) {
            // A copy, so that the event stays whole even if its slot is overwritten during the
            // handler. Events leave in order of arrival: one with a later time at the front holds
            // back those behind it.
            const auto event = _jitterBuffer.Current();
            if (!event.Unprocessed || !(GameTime::PredictedGameTime() > event.Time))
                break;
            _handler(event.Time, event.Payload);
            _jitterBuffer.Next();
        }
        co_await NextFrame(token);
    }
}

} // namespace GameEventProcessing
