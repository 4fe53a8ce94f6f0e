/*
 * Combines a control's own lock with those of the groups around it.
 */
#include "engine/ui/Control.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void Control::Describe(TypeBuilder<Control>& type) {
    type.Field("Interactable", &Control::_interactable);
}

void Control::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Lets a subclass show the new state, as `Button` does with its tint.
    OnFieldsChanged();
}

bool Control::AcceptsInput() const {
    // Starts at the control's own object. One locked group at any level is enough, and an inner
    // group cannot unlock what an outer one locks.
    for (const RectTransform* rect = &GetRectTransform(); rect; rect = rect->ParentRect())
        if (rect->Parts().Group && !rect->Parts().Group->Interactable)
            return false;
    return _interactable && IsActiveAndEnabled();
}

} // namespace Engine
