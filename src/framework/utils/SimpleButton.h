#pragma once

#include "engine/Core.h"
#include "engine/input/PointerEvent.h"

namespace HVUtils {

/// A tap button whose click is off once the pointer has travelled too far.
class SimpleButton : public Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    /// Of the screen's width.
    static constexpr float MaxTravelDistanceScreenRatio = 0.1f;

    static void Describe(TypeBuilder<SimpleButton>& type);

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    /// As a tap does, unless the button is not interactable.
    void Click();

    bool IsInteractable = true;
    Event<> Clicked;

private:
    Vec2 _lastPointerDownPosition{0};
};

} // namespace HVUtils
