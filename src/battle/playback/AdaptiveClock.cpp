/*
 * Estimates the match clock from an anchor and two learnt corrections. Synchronize sets the
 * anchor: a client time, the game time at that moment and the scale. Observe compares each event's
 * stamp with the anchor and the current prediction to update the rate error, the buffer and the
 * jitter average, which PredictGameTimeAt then applies.
 */
#include "battle/playback/AdaptiveClock.h"

#include "base/Log.h"
#include "framework/debugger/Debugger.h"

namespace GameEventProcessing {

namespace Debugger = HVUtils::Debugger;

namespace {

bool CheckIsFinite(float value, std::string_view what) {
    if (!std::isfinite(value))
        Log::Warning("Dropping a message whose {} is not finite", what);
    return std::isfinite(value);
}

void Track(const Ref<Debugger::ILineChart>& chart, float point) {
    if (chart)
        chart->Track(point);
}

} // namespace

AdaptiveClock::AdaptiveClock(std::string_view name, float bufferTime, float compensationRate, Buffering buffering)
    : _buffering(buffering), _compensationRate(compensationRate), _bufferTime(bufferTime),
      _timeScaleErrChart(Debugger::GetChart(Format("LAG/{}/TimeScale Error", name), 100)),
      _syncJitterErrChart(Debugger::GetChart(Format("LAG/{}/SyncJitter Error", name), 100)) {
    if (buffering == Buffering::Adaptive)
        _bufferTimeChart = Debugger::GetChart(Format("LAG/{}/Buffer Time", name), 100);
}

bool AdaptiveClock::Synchronize(float clientTime, float gameTime, float timeScale) {
    // Both checks come before any assignment, so a refused message leaves the old anchor whole.
    if (!CheckIsFinite(gameTime, "game time") || !CheckIsFinite(timeScale, "time scale"))
        return false;
    _lastSyncClientTime = clientTime;
    _lastSyncGameTime = gameTime;
    _lastSyncTimeScale = timeScale;
    // The jitter average was measured against the old anchor and means nothing for the new one.
    _syncJitterCompensation = 0;
    return true;
}

bool AdaptiveClock::Observe(float clientTime, float gameTime) {
    if (!CheckIsFinite(gameTime, "game time"))
        return false;
    // An event arriving at the moment of the sync spans no time, and dividing by it would give no
    // usable rate.
    if (clientTime > _lastSyncClientTime) {
        const float measuredScale = (gameTime - _lastSyncGameTime) / (clientTime - _lastSyncClientTime);
        // At scale 1, 9.5 game seconds in 10 client seconds measure 0.95, a sample of 0.05. With a
        // compensation rate of 0.1 it moves the error from 0 to 0.005.
        const float error = Average(_serverClockError, _lastSyncTimeScale - measuredScale);
        _serverClockError = Math::Clamp(error, MinTimeScaleError, MaxTimeScaleError);
        Track(_timeScaleErrChart, _serverClockError);
    }
    // Adding the buffer back undoes its subtraction in the prediction. The result is positive when
    // the stamp lies behind the estimate, and it must be taken before the buffer changes.
    const float predictionError = PredictGameTimeAt(clientTime) + _bufferTime - gameTime;
    if (_buffering == Buffering::Adaptive)
        UpdateBufferTimeWithDecay(predictionError);
    _syncJitterCompensation = Average(_syncJitterCompensation, predictionError);
    Track(_syncJitterErrChart, _syncJitterCompensation);
    return true;
}

float AdaptiveClock::PredictGameTimeAt(float clientTime) const {
    // Synchronized at client time 10 to game time 0 with scale 1, a buffer of 0.2 and no
    // corrections, client time 13 gives 2.8.
    return _lastSyncGameTime + (clientTime - _lastSyncClientTime) * _lastSyncTimeScale * (1 - _serverClockError) -
           _bufferTime - _syncJitterCompensation;
}

void AdaptiveClock::UpdateBufferTimeWithDecay(float predictionError) {
    // Grows at once but shrinks by 1% per event: from 0.2, an error of 0.3 gives 0.297, while one
    // of 0.05 gives 0.198.
    const float wanted = std::max(_bufferTime, std::abs(predictionError)) * BufferTimeDecayFactor;
    _bufferTime = Math::Clamp(wanted, MinBufferTime, MaxBufferTime);
    Track(_bufferTimeChart, _bufferTime);
}

float AdaptiveClock::Average(float previous, float sample) const {
    return (1 - _compensationRate) * previous + _compensationRate * sample;
}

} // namespace GameEventProcessing
