/*
 * Moves and removes the object under the pointer, whose raycast blocking goes off at construction.
 */
#include "battle/drag/ActiveDrag.h"

#include "engine/ui/Canvas.h"

DragGhost::DragGhost(const Handle<Transform>& transform) : _transform(transform) {
    SetRaycastOptions(false);
}

void DragGhost::MoveTo(Vec2 screenPoint) {
    if (_transform)
        _transform->SetPosition(Vec3(screenPoint, 0));
}

// Needs a live transform, whereas MoveTo and Destroy do nothing once it is gone.
void DragGhost::SetRaycastOptions(bool raycastEnabled) {
    if (const auto group = _transform->GetComponent<Engine::CanvasGroup>())
        group->BlocksRaycasts = raycastEnabled;
}

void DragGhost::Destroy() {
    if (_transform)
        ::Destroy(_transform->GetGameObject());
}
