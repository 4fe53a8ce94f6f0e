/*
 * Raises Clicked for a press and release that stay close together. OnPointerDown stores the start,
 * OnPointerUp measures from it, and Click checks IsInteractable.
 */
#include "framework/utils/SimpleButton.h"

#include "engine/os/Display.h"

namespace HVUtils {

void SimpleButton::Describe(TypeBuilder<SimpleButton>& type) {
    type.Field("IsInteractable", &SimpleButton::IsInteractable);
    type.Method("Click", &SimpleButton::Click);
}

void SimpleButton::OnPointerDown(const Engine::PointerEvent& event) {
    _lastPointerDownPosition = event.Position;
}

void SimpleButton::OnPointerUp(const Engine::PointerEvent& event) {
    // On a display 1000 wide, the release must be less than about 100 away.
    const float maxTravel = MaxTravelDistanceScreenRatio * static_cast<float>(Engine::Display::Width());
    const bool stayed = glm::distance(event.Position, _lastPointerDownPosition) < maxTravel;
    if (!event.Dragging && stayed && event.EligibleForClick)
        Click();
}

void SimpleButton::Click() {
    if (IsInteractable)
        Clicked.Raise();
}

} // namespace HVUtils
