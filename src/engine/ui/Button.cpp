/*
 * Turns pointer events into the clicks of a button and the flips of a toggle, and keeps what each
 * shows in step with its state. Both ask `AcceptsInput` before they report anything. Each has a
 * `ShowState` that pushes the whole state out afresh, on enabling as well as after a change, so
 * nothing has to remember what was shown before.
 */
#include "engine/ui/Button.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

constexpr Color PressedTint{0.8f, 0.8f, 0.8f, 1};
constexpr Color LockedTint{0.8f, 0.8f, 0.8f, 0.5f};

} // namespace

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Control>();
    type.Field("TargetGraphic", &Button::_targetGraphic);
    type.Field("Clicked", &Button::Clicked);
}

void Button::SetTargetGraphic(const Handle<Graphic>& graphic) {
    _targetGraphic = graphic;
    ShowState(false);
}

void Button::OnPointerDown(const PointerEvent&) {
    // A press that could not become a click does not darken the graphic.
    ShowState(AcceptsInput());
}

void Button::OnPointerUp(const PointerEvent&) {
    ShowState(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput())
        Clicked.Raise();
}

void Button::OnEnable() {
    Control::OnEnable();
    ShowState(false);
}

void Button::ShowState(bool pressed) {
    if (_targetGraphic)
        _targetGraphic->SetTint(!IsInteractable() ? LockedTint : pressed ? PressedTint : Color::White);
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Control>();
    type.Field("IsOn", &Toggle::_isOn);
    type.Field("On", &Toggle::_on);
    type.Field("Off", &Toggle::_off);
    type.Field("ValueChanged", &Toggle::ValueChanged);
}

void Toggle::SetIsOn(bool isOn) {
    // The field holds the new value before the handlers run, so a handler that sets the same value
    // again returns here instead of raising the event once more.
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    ShowState();
    ValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput())
        SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    ShowState();
}

void Toggle::ShowState() {
    if (_on)
        _on->SetActive(_isOn);
    if (_off)
        _off->SetActive(!_isOn);
}

} // namespace Engine
