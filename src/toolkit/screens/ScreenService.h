#pragma once

#include "framework/debugger/Logger.h"
#include "toolkit/screens/Screen.h"

#include <deque>

namespace Analytics {
class AnalyticsEvent;
}

namespace ScreenManagement {

/// Decides which screens are shown: one base screen, at most one overlay, and any number that are always present. It
/// creates nothing itself; the presenter follows its events.
class ScreenService final : public Asset {
public:
    static void Describe(TypeBuilder<ScreenService>& type);

    /// A base screen closes the overlay, and an overlay replaces the one before.
    void Show(Handle<IScreen> screen);
    /// Throws for the base screen, which can only be replaced.
    void Hide(Handle<IScreen> screen);
    void HideOverlay();

    Handle<IScreen> ActiveScreen() const { return _currentState.Base.Screen; }
    Handle<IScreen> ActiveOverlay() const { return _currentState.Overlay.Screen; }
    const List<Handle<IScreen>>& AlwaysPresent() const { return _alwaysPresent; }

    Handle<IScreen> GetScreenOnTop() const { return ActiveOverlay() ? ActiveOverlay() : ActiveScreen(); }
    bool ScreenIsCurrentlyOnTop(const Handle<IScreen>& screen) const { return screen == GetScreenOnTop(); }
    bool BaseScreenIsVisible() const { return ActiveScreen() && _currentState.Base.IsVisible; }

    /// The overlay or the base screen, visible or not.
    bool IsCurrent(const Handle<IScreen>& screen) const;
    /// The base screen, the overlay, then those always present.
    List<Handle<IScreen>> VisibleScreens() const;

    /// May be unset.
    Handle<Analytics::AnalyticsEvent> ScreenShownEvent;

    /// Raised once the new state is in place. The events of a change that a handler makes wait their turn.
    Event<Handle<IScreen>> ScreenShow;
    Event<Handle<IScreen>> ScreenHide;

private:
    NAMED_MEMBER_ENUM(EventType, Show, Hide);

    struct ScreenState {
        std::string ToString() const;
        bool operator==(const ScreenState&) const = default;

        Handle<IScreen> Screen;
        bool IsVisible = false;
    };

    struct State {
        std::string ToString() const { return Format("base={0} overlay={1}", Base, Overlay); }

        ScreenState Base;
        ScreenState Overlay;
    };

    void ApplyState(State state);
    void EnqueueChange(const ScreenState& before, const ScreenState& after);
    void RaiseQueuedEvents();

    List<Handle<IScreen>> _alwaysPresent;
    State _currentState;
    HVUtils::Debugger::Logger _logger;
    std::deque<std::pair<EventType, Handle<IScreen>>> _events;
    int _stackLevel = 0;
};

} // namespace ScreenManagement
