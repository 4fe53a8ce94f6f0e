#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/ui/Canvas.h"
#include "framework/dynamics/DynoScalerState.h"
#include "framework/utils/SimpleButton.h"

enum class ButtonAnimationState { IdleActive, Disabled, Hovered, Pressed };

/// Makes a `SimpleButton` swell under the pointer, shrink when pressed and fade when it cannot be used.
class UIButtonAnimator final : public Component,
                               public Engine::IPointerDownHandler,
                               public Engine::IPointerUpHandler,
                               public Engine::IPointerEnterHandler,
                               public Engine::IPointerExitHandler {
public:
    static void Describe(TypeBuilder<UIButtonAnimator>& type);

    void OnPointerDown(const Engine::PointerEvent&) override { SetFlag(_isPressed, true); }
    void OnPointerUp(const Engine::PointerEvent&) override { SetFlag(_isPressed, false); }
    void OnPointerEnter(const Engine::PointerEvent&) override { SetFlag(_isHovered, true); }
    void OnPointerExit(const Engine::PointerEvent&) override { SetFlag(_isHovered, false); }

    Handle<Engine::RectTransform> ButtonGraphics;
    /// Off for a button that has another use than its tap, such as a spell that is dragged: it looks usable while
    /// only its tap is off.
    bool FadesWhenDisabled = true;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void EnsureCanvasGroup();
    void SetFlag(bool& flag, bool value);
    ButtonAnimationState WantedState() const;
    void SwitchTo(ButtonAnimationState state);

    ButtonAnimationState _animationState = ButtonAnimationState::IdleActive;
    Handle<HVUtils::SimpleButton> _button;
    Handle<Engine::CanvasGroup> _canvasGroup;
    HVUtils::Dynamics::DynoScalerState _dynoScalerState;
    bool _isHovered = false;
    bool _isInteractable = true;
    bool _isPressed = false;
};
