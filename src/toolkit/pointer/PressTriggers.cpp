/*
 * Turns raw pointer events into clicks, short and long presses, and a toggled selection.
 * `LongButtonPressedEventTrigger` keeps its state in one routine handle: pressing starts the
 * routine, and releasing or leaving stops it. `UISelectable` listens to that trigger's
 * `PointerDown`, so it toggles when the press begins, not when it ends.
 */
#include "toolkit/pointer/PressTriggers.h"

#include "engine/tasks/Routine.h"

void ClickOnObject::Describe(TypeBuilder<ClickOnObject>& type) {
    type.Field("ClickDeltaTime", &ClickOnObject::ClickDeltaTime);
}

void ClickOnObject::OnPointerUp(const Engine::PointerEvent& event) {
    if (event.EligibleForClick && static_cast<float>(Time::NowExact() - _downClickTime) <= ClickDeltaTime)
        OnClick.Raise();
}

void LongButtonPressedEventTrigger::Describe(TypeBuilder<LongButtonPressedEventTrigger>& type) {
    type.Field("HoldTime", &LongButtonPressedEventTrigger::HoldTime);
}

void LongButtonPressedEventTrigger::OnPointerDown(const Engine::PointerEvent&) {
    // A second press without a release in between must not leave two holds running, or `LongPress`
    // would be raised twice.
    StopRoutine(_activeLongPressRoutine);
    _activeLongPressRoutine = StartRoutine(Hold());
    PointerDown.Raise();
}

Routine LongButtonPressedEventTrigger::Hold() {
    co_await Delay(HoldTime);
    LongPress.Raise();
}

void LongButtonPressedEventTrigger::OnPointerUp(const Engine::PointerEvent& event) {
    // The routine has ended once `LongPress` was raised or the pointer left, so neither case also
    // counts as a short press.
    if (_activeLongPressRoutine && event.EligibleForClick)
        ShortPress.Raise();
    OnPointerExit(event);
}

void LongButtonPressedEventTrigger::OnPointerExit(const Engine::PointerEvent&) {
    StopRoutine(_activeLongPressRoutine);
    PointerExit.Raise();
}

void UISelectable::Awake() {
    GetComponent<LongButtonPressedEventTrigger>()->PointerDown.Subscribe(
        {this, [this] { SetIsSelected(!_isSelected); }});
}

void UISelectable::SetIsSelected(bool isSelected) {
    // Raises nothing if the state stays the same. Handlers already see the new state through
    // `IsSelected`.
    if (std::exchange(_isSelected, isSelected) != isSelected)
        (isSelected ? Selected : Unselected).Raise();
}
