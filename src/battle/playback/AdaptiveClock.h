#pragma once

#include "base/Ref.h"
#include "framework/debugger/ILineChart.h"

#include <string_view>

namespace GameEventProcessing {

/// Whether the time by which playback trails stays as it was given.
enum class Buffering { Fixed, Adaptive };

/// The server's match clock as the client can know it. It learns the clock's rate and the link's jitter from the stamps
/// of arriving events, and trails far enough behind for most of them to come in time.
class AdaptiveClock {
public:
    static constexpr float MinTimeScaleError = -0.1f;
    static constexpr float MaxTimeScaleError = 0.1f;
    static constexpr float MinBufferTime = 0.05f;
    static constexpr float MaxBufferTime = 0.4f;
    static constexpr float BufferTimeDecayFactor = 0.99f;

    /// `compensationRate` is the weight of the newest sample in the running averages.
    AdaptiveClock(std::string_view name, float bufferTime, float compensationRate,
                  Buffering buffering = Buffering::Adaptive);

    /// What it has learnt about rate and buffer stays. A time or a scale that is not finite is refused with a warning.
    bool Synchronize(float clientTime, float gameTime, float timeScale);

    /// An event with this stamp has just arrived. False, with a warning, when the stamp is not finite.
    bool Observe(float clientTime, float gameTime);

    float PredictGameTimeAt(float clientTime) const;

private:
    void UpdateBufferTimeWithDecay(float predictionError);
    float Average(float previous, float sample) const;

    Buffering _buffering;
    float _compensationRate;
    float _bufferTime;
    float _lastSyncClientTime = 0;
    float _lastSyncGameTime = 0;
    float _lastSyncTimeScale = 0;
    float _serverClockError = 0;
    float _syncJitterCompensation = 0;
    Ref<HVUtils::Debugger::ILineChart> _timeScaleErrChart, _syncJitterErrChart, _bufferTimeChart;
};

} // namespace GameEventProcessing
