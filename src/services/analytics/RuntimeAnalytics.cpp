/*
 * Three components feed analytics and the debugger from the running game. One turns mute changes
 * into events and a user property; one keeps running frame time averages in Update, which the show
 * of a base screen resets and its hide reports; the last plots the predicted game time. The first
 * two subscribe in OnEnable and unsubscribe in OnDisable with the same callbacks, so both sides
 * must change together.
 */
#include "services/analytics/RuntimeAnalytics.h"

#include "framework/debugger/Debugger.h"
#include "model/field/GameTime.h"
#include "services/sdk/Device.h"

namespace Analytics {

using ScreenManagement::IScreen;

void AudioAnalytics::Describe(TypeBuilder<AudioAnalytics>& type) {
    type.Field("MutedEvent", &AudioAnalytics::MutedEvent);
    type.Field("UnMutedEvent", &AudioAnalytics::UnMutedEvent);
    type.Field("DeviceIsMutedUserProperty", &AudioAnalytics::DeviceIsMutedUserProperty);
}

void AudioAnalytics::OnEnable() {
    const Ref<Sdk::IDevice> device = Sdk::Get<Sdk::IDevice>();
    device->MuteStateChanged.Subscribe({this, &AudioAnalytics::OnMuteStateChanged});
    // The state is stored before the handler runs, so enabling sets the user property but sends no
    // event.
    _lastSeenMuteState = device->IsMuted();
    OnMuteStateChanged(_lastSeenMuteState);
}

void AudioAnalytics::OnDisable() {
    Sdk::Get<Sdk::IDevice>()->MuteStateChanged.Unsubscribe({this, &AudioAnalytics::OnMuteStateChanged});
}

void AudioAnalytics::OnMuteStateChanged(bool muted) {
    if (muted != _lastSeenMuteState) {
        if (const Handle<AnalyticsEvent> event = muted ? MutedEvent : UnMutedEvent)
            event->Trigger();
        _lastSeenMuteState = muted;
    }
    if (DeviceIsMutedUserProperty)
        DeviceIsMutedUserProperty->Set(muted);
}

void ScreenFpsAnalytics::Describe(TypeBuilder<ScreenFpsAnalytics>& type) {
    type.Field("ScreenService", &ScreenFpsAnalytics::ScreenService).Required();
    type.Field("BadFrameTimeEvent", &ScreenFpsAnalytics::BadFrameTimeEvent);
}

void ScreenFpsAnalytics::Awake() {
    _logger = HVUtils::Debugger::CreateLogger("Logs/Screen Analytics").Tagged("[ScreenFpsAnalytics]");
}

void ScreenFpsAnalytics::OnEnable() {
    _waitFrames = WaitFrames;
    ScreenService->ScreenShow.Subscribe({this, &ScreenFpsAnalytics::OnScreenShow});
    ScreenService->ScreenHide.Subscribe({this, &ScreenFpsAnalytics::OnScreenHide});
    // A screen that is already up will not raise ScreenShow again, so its measurement is started
    // by hand.
    if (const Handle<IScreen> screen = ScreenService->ActiveScreen())
        OnScreenShow(screen);
}

void ScreenFpsAnalytics::OnDisable() {
    ScreenService->ScreenShow.Unsubscribe({this, &ScreenFpsAnalytics::OnScreenShow});
    ScreenService->ScreenHide.Unsubscribe({this, &ScreenFpsAnalytics::OnScreenHide});
}

void ScreenFpsAnalytics::Update() {
    if (_waitFrames > 0) {
        --_waitFrames;
        return;
    }
    const float frameTime = Time::UnscaledDelta();
    // The count before this frame is the weight of the old average. Frames of 0.010 and 0.030 give
    // (0.030 + 0.010 * 1) / 2 = 0.020.
    const auto before = static_cast<float>(_framesMeasured++);
    _frameTimeAverage = (frameTime + _frameTimeAverage * before) / (before + 1);
    // Taken from the average that already includes this frame, so the first frame of a screen
    // deviates by 0.
    const float deviation = frameTime - _frameTimeAverage;
    _frameTimeVarianceAverage = (_frameTimeVarianceAverage * before + deviation * deviation) / (before + 1);
    if (frameTime > BadFrameTime)
        ++_badFrames;
}

void ScreenFpsAnalytics::OnScreenShow(const Handle<IScreen>& screen) {
    // A screen that is not a base screen leaves the counters running, so frames drawn while it is
    // up count towards the base screen.
    if (!screen->IsBaseScreen())
        return;
    _waitFrames = WaitFrames;
    _badFrames = _framesMeasured = 0;
    _frameTimeAverage = _frameTimeVarianceAverage = 0;
}

void ScreenFpsAnalytics::OnScreenHide(const Handle<IScreen>& screen) {
    // Eleven frames are the least that get reported, which also keeps the divisions below away
    // from a zero count.
    if (!screen->IsBaseScreen() || _framesMeasured <= MeasureAtLeastNFrames)
        return;
    _logger.Write(LogLevel::Info,
                  Format("{0}: {1:.2f} FPS  (+-{2:.2f} ms/frame) {3} bad frames", screen->Name(), 1 / _frameTimeAverage,
                         _frameTimeVarianceAverage * 1000, _badFrames),
                  this);
    // The limit itself still passes: 5 bad frames of 20 are 0.25 and end here, 6 of 20 are 0.3 and
    // go on.
    if (static_cast<float>(_badFrames) / static_cast<float>(_framesMeasured) <= BadFramesThreshold)
        return;

    _logger.Write(LogLevel::Warning, "Too many bad frames", this);
    if (!BadFrameTimeEvent)
        return;
    EventParameters parameters;
    parameters[std::string(CommonEventParameters::ScreenName)] = screen->Name();
    parameters["frame_time_avg"] = _frameTimeAverage;
    parameters["frame_time_var"] = _frameTimeVarianceAverage;
    parameters["frames_measured"] = _framesMeasured;
    BadFrameTimeEvent->Trigger(parameters);
}

void GameTimeAnalytics::Start() {
    _chart = HVUtils::Debugger::GetChart("LAG/GameTime", 100);
}

void GameTimeAnalytics::Update() {
    if (_chart)
        _chart->Track(GameTime::PredictedGameTime());
}

} // namespace Analytics
