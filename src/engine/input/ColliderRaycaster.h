#pragma once

#include "engine/input/Raycaster.h"

namespace Engine {

/// Finds the nearest collider under a pointer, through the cameras that draw to the screen, the topmost first.
class ColliderRaycaster final : public Trackable, public IRaycaster {
public:
    Handle<GameObject> Raycast(Vec2 screenPosition) override;
    int RaycastOrder() const override { return -1; }
};

} // namespace Engine
