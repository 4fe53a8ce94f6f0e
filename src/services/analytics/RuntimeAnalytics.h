#pragma once

#include "framework/debugger/ILineChart.h"
#include "toolkit/analytics/AnalyticsEvent.h"
#include "toolkit/screens/ScreenService.h"

namespace Analytics {

/// Reports the phone's mute switch. Each of its assets may be unset.
class AudioAnalytics final : public Component {
public:
    static void Describe(TypeBuilder<AudioAnalytics>& type);

    Handle<AnalyticsEvent> MutedEvent;
    Handle<AnalyticsEvent> UnMutedEvent;
    Handle<AnalyticsUserProperty> DeviceIsMutedUserProperty;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMuteStateChanged(bool muted);

    bool _lastSeenMuteState = false;
};

/// Measures the frames of each base screen, and reports when it is hidden.
class ScreenFpsAnalytics final : public Component {
public:
    /// The share of bad frames above which the event is sent.
    static constexpr float BadFramesThreshold = 0.25f;
    static constexpr float BadFrameTime = 0.033f;
    /// A report takes more than this many.
    static constexpr int MeasureAtLeastNFrames = 10;
    /// The frames that build a screen are not held against it.
    static constexpr int WaitFrames = 2;

    static void Describe(TypeBuilder<ScreenFpsAnalytics>& type);

    Handle<ScreenManagement::ScreenService> ScreenService;
    /// May be unset.
    Handle<AnalyticsEvent> BadFrameTimeEvent;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnScreenShow(const Handle<ScreenManagement::IScreen>& screen);
    void OnScreenHide(const Handle<ScreenManagement::IScreen>& screen);

    int _badFrames = 0;
    int _framesMeasured = 0;
    float _frameTimeAverage = 0;
    float _frameTimeVarianceAverage = 0;
    int _waitFrames = 0;
    HVUtils::Debugger::Logger _logger;
};

/// Plots the match clock in the debugger, where lag shows as a kink.
class GameTimeAnalytics final : public Component {
    void Start() override;
    void Update() override;

    Ref<HVUtils::Debugger::ILineChart> _chart;
};

} // namespace Analytics
