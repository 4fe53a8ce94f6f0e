/*
 * Keeps the current base screen and overlay, and turns changes to them into hide and show events.
 * Show and HideOverlay build a whole new State and hand it to ApplyState, which swaps it in,
 * queues the differences and has the outermost call raise them. Screens that are always present
 * stay outside that state, in a list of their own, and their events are raised directly.
 */
#include "toolkit/screens/ScreenService.h"

#include "base/ScopeExit.h"
#include "framework/debugger/Debugger.h"
#include "toolkit/analytics/AnalyticsEvent.h"

namespace ScreenManagement {

void ScreenService::Describe(TypeBuilder<ScreenService>& type) {
    type.Field("ScreenShownEvent", &ScreenService::ScreenShownEvent);
}

void ScreenService::Show(Handle<IScreen> screen) {
    // This also covers the base screen under an overlay: showing it again leaves the overlay open.
    if (IsCurrent(screen))
        return;
    if (screen->IsAlwaysPresent()) {
        if (!_alwaysPresent.Contains(screen)) {
            _alwaysPresent.push_back(screen);
            ScreenShow.Raise(screen);
        }
        return;
    }
    if (screen->CanSendAnalytics() && ScreenShownEvent)
        ScreenShownEvent->TriggerWithSingleArg(screen->Name());
    // An exclusive overlay X over base A gives Base {A, false} and Overlay {X, true}. X is shown,
    // then A is hidden, yet A stays the active base screen.
    if (screen->IsOverlay())
        ApplyState({.Base = {ActiveScreen(), !screen->IsExclusiveOverlay()}, .Overlay = {screen, true}});
    else
        ApplyState({.Base = {screen, true}});
}

void ScreenService::Hide(Handle<IScreen> screen) {
    // Asked first: a handler of the overlay's hiding may go on to change the base screen.
    if (screen && screen == ActiveScreen())
        throw InvalidOperationError("Should not hide Active base screen");
    if (screen == ActiveOverlay())
        HideOverlay();
    if (_alwaysPresent.Remove(screen))
        ScreenHide.Raise(screen);
}

void ScreenService::HideOverlay() {
    // The empty Overlay and the visible Base bring back a base screen that an exclusive overlay
    // had hidden. With no overlay open, no event comes of it.
    ApplyState({.Base = {ActiveScreen(), true}});
}

bool ScreenService::IsCurrent(const Handle<IScreen>& screen) const {
    return screen && (screen == ActiveScreen() || screen == ActiveOverlay());
}

List<Handle<IScreen>> ScreenService::VisibleScreens() const {
    List<Handle<IScreen>> screens;
    if (BaseScreenIsVisible())
        screens.push_back(ActiveScreen());
    if (ActiveOverlay())
        screens.push_back(ActiveOverlay());
    screens.insert(screens.end(), _alwaysPresent.begin(), _alwaysPresent.end());
    return screens;
}

void ScreenService::ApplyState(State state) {
    if (!_logger)
        _logger = HVUtils::Debugger::CreateLogger("Logs/Screen Service");
    ++_stackLevel;
    // Runs even when a handler throws. A level left above zero would keep later calls from raising
    // their events.
    const ScopeExit leave([this] { --_stackLevel; });
    _logger.Info(">> {0} ApplyState: {1}", _stackLevel, state);
    _logger.Info("Current State: {0}", _currentState);

    const State before = std::exchange(_currentState, state);
    EnqueueChange(before.Overlay, state.Overlay);
    EnqueueChange(before.Base, state.Base);
    // A handler that calls Show during an event gets here at level 2 and leaves its events to the
    // loop of the outer call.
    if (_stackLevel == 1)
        RaiseQueuedEvents();
    _logger.Info("<< {0} ApplyState COMPLETE: {1}", _stackLevel, state);
}

// From {A, true} to {B, true} it queues the hide of A, then the show of B. From {A, true} to {A,
// false} it queues the hide alone, and a screen that was not visible gets no hide.
void ScreenService::EnqueueChange(const ScreenState& before, const ScreenState& after) {
    if (before == after)
        return;
    if (before.Screen && before.IsVisible)
        _events.emplace_back(EventType::Hide, before.Screen);
    if (after.Screen && after.IsVisible)
        _events.emplace_back(EventType::Show, after.Screen);
}

void ScreenService::RaiseQueuedEvents() {
    while (!_events.empty()) {
        // Copied before the pop, which destroys the entry. Handlers may also add to the queue, so
        // the loop tests it afresh after each event.
        const auto [type, screen] = _events.front();
        _events.pop_front();
        _logger.Info("** EVENT {0} {1}", type, screen->Name());
        (type == EventType::Show ? ScreenShow : ScreenHide).Raise(screen);
    }
}

std::string ScreenService::ScreenState::ToString() const {
    return Format("{0} ({1})", Screen ? Screen->Name() : "", IsVisible);
}

} // namespace ScreenManagement
