/*
 * Derives one look from three flags: interactable, pressed and hovered. Pointer events and a poll
 * of the button in each update write the flags through SetFlag, which switches the look when the
 * wanted state differs from the current one. Switching sets a target scale and the canvas group's
 * values at once, while Update moves the scale towards its target over the following frames.
 */
#include "toolkit/widgets/UIButtonAnimator.h"

#include "base/Log.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/scene/Time.h"

using namespace Engine;
using HVUtils::Dynamics::SecondOrderDynamics;

namespace {

using enum ButtonAnimationState;

const auto ButtonScaleDynamics = SecondOrderDynamics::FrequencyDampingInitialResponse(5, 0.5f, 1);

} // namespace

void UIButtonAnimator::Describe(TypeBuilder<UIButtonAnimator>& type) {
    type.Field("CanvasGroup", &UIButtonAnimator::_canvasGroup);
    type.Field("FadesWhenDisabled", &UIButtonAnimator::FadesWhenDisabled);
}

void UIButtonAnimator::Awake() {
    ButtonGraphics = GetComponent<RectTransform>();
    _dynoScalerState = HVUtils::Dynamics::DynoScalerState(ButtonGraphics);
    _button = GetComponent<HVUtils::SimpleButton>();
    // Without a button the object still reacts to the pointer, as it then counts as interactable.
    if (!_button)
        Log::Warning(*this, "[{0}] Missing button in object {1}", "UIButtonAnimator", Name());
    EnsureCanvasGroup();
}

void UIButtonAnimator::OnEnable() {
    // A press or hover from before the object was disabled is forgotten.
    _isPressed = _isHovered = false;
    _isInteractable = !_button || _button->IsInteractable;
    EnsureCanvasGroup();
    // Called directly, because SetFlag would skip an unchanged state and a newly added canvas
    // group would not get its values.
    SwitchTo(WantedState());
}

void UIButtonAnimator::Update() {
    if (ButtonGraphics)
        _dynoScalerState.Update(ButtonScaleDynamics, Time::Delta());
    if (_button)
        SetFlag(_isInteractable, _button->IsInteractable);
}

void UIButtonAnimator::EnsureCanvasGroup() {
    // The group set in data comes first, then one on the object, then a new one. SwitchTo uses the
    // group unchecked, so this must run before it.
    if (!_canvasGroup)
        _canvasGroup = GetComponent<CanvasGroup>();
    if (!_canvasGroup)
        _canvasGroup = GetGameObject().AddComponent<CanvasGroup>();
}

void UIButtonAnimator::SetFlag(bool& flag, bool value) {
    // The reference is to one of the members that WantedState reads, so it has to be written
    // first.
    flag = value;
    if (const ButtonAnimationState wanted = WantedState(); wanted != _animationState)
        SwitchTo(wanted);
}

ButtonAnimationState UIButtonAnimator::WantedState() const {
    // The order is the priority: disabled beats pressed, and pressed beats hovered. The flags
    // survive underneath, so a button that becomes usable while held goes straight to Pressed.
    if (!_isInteractable)
        return Disabled;
    if (_isPressed)
        return Pressed;
    return _isHovered ? Hovered : IdleActive;
}

void UIButtonAnimator::SwitchTo(ButtonAnimationState state) {
    _animationState = state;
    _dynoScalerState.SetTarget(Vec3(state == Hovered ? 1.1f : state == Pressed ? 0.9f : 1.0f));
    _canvasGroup->Interactable = state != Disabled;
    _canvasGroup->Alpha = state == Disabled && FadesWhenDisabled ? 0.7f : 1.0f;
}
