#pragma once

#include "engine/Core.h"
#include "engine/input/PointerEvent.h"

// A press that a scrolling list takes over is no click for any of these.

/// Reports a press that is over quickly, however far the pointer has moved.
class ClickOnObject final : public Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    static void Describe(TypeBuilder<ClickOnObject>& type);

    void OnPointerDown(const Engine::PointerEvent&) override { _downClickTime = Time::NowExact(); }
    void OnPointerUp(const Engine::PointerEvent& event) override;

    float ClickDeltaTime = 0.2f;
    Event<> OnClick;

private:
    double _downClickTime = 0;
};

/// Tells a long press from a short one. A press that leaves the object is neither.
class LongButtonPressedEventTrigger final : public Component,
                                            public Engine::IPointerDownHandler,
                                            public Engine::IPointerUpHandler,
                                            public Engine::IPointerEnterHandler,
                                            public Engine::IPointerExitHandler {
public:
    static void Describe(TypeBuilder<LongButtonPressedEventTrigger>& type);

    void OnPointerDown(const Engine::PointerEvent&) override;
    /// Ends with `PointerExit`.
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerEnter(const Engine::PointerEvent&) override { PointerEnter.Raise(); }
    void OnPointerExit(const Engine::PointerEvent&) override;

    float HoldTime = 0;
    Event<> LongPress, ShortPress, PointerExit, PointerEnter, PointerDown;

private:
    Routine Hold();

    /// Runs exactly while the pointer is down inside and `HoldTime` is not up.
    Handle<RoutineRunner> _activeLongPressRoutine;
};

/// Selected and unselected in turn by the presses of the `LongButtonPressedEventTrigger` on its object.
class UISelectable final : public Component {
public:
    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool isSelected);

    Event<> Selected, Unselected;

private:
    void Awake() override;

    bool _isSelected = false;
};
