#pragma once

#include "battle/playback/IGameEventProcessor.h"
#include "battle/playback/alternatives/CycleTimedJitterBuffer.h"
#include "engine/tasks/Task.h"
#include "framework/debugger/ILineChart.h"
#include "model/field/GameTime.h"
#include "protocol/Forward.h"
#include "toolkit/utils/OnlineLinearRegression.h"

namespace GameEventProcessing {

/// A playback whose clock is a line fitted through the stamps. It releases by `GameTime`, whoever drives that.
class OldGameEventProcessor final : public IGameEventProcessor<Ref<Protocol::S2CGameEvent>>,
                                    public IGameTimePredictor,
                                    public Trackable {
public:
    static constexpr float ResetModelWhenErrorIsAbove = 1.0f;

    explicit OldGameEventProcessor(Handler handler);

    void Start(float, float, float) override { EventConsumeTask(_cts.Renew()); }
    void OnGameEventReceivedFromServer(float clientTime, float gameTime, Ref<Protocol::S2CGameEvent> payload) override;
    void OnTimeScaleChangedReceivedFromServer(float clientTime, float gameTime, float timeScale) override;
    /// What is left in the ring stays there.
    void End(float) override { _cts.Cancel(); }

    float PredictGameTimeAt(float clientTime) const override;

private:
    Task<> EventConsumeTask(CancellationToken token);
    void WidenWindow(float seconds);

    Handler _handler;
    Ref<HVUtils::Debugger::ILineChart> _chart;
    CycleTimedJitterBuffer<Ref<Protocol::S2CGameEvent>> _jitterBuffer{100};
    OnlineLinearRegression _regression{30};
    CancellationSource _cts;
    /// Only the chart sees it.
    float _jitterBufferDelayWindow = 0.05f;
    float _lastMeasureAtClientTime = 0;
    float _lastMeasureGameTimeValue = 0;
    float _timeScale = 1;
};

} // namespace GameEventProcessing
