#pragma once

#include "base/Geometry.h"
#include "base/Handle.h"

class GameObject;

namespace Engine {

/// Finds what lies under a pointer. It takes part while it is listed with `Pointers::AddRaycaster`.
struct IRaycaster {
    virtual ~IRaycaster() = default;

    /// The topmost object at a screen position; empty when there is none.
    virtual Handle<GameObject> Raycast(Vec2 screenPosition) = 0;

    /// Of the raycasters that hit something, the highest wins. Those of the 3-D scene are below zero.
    virtual int RaycastOrder() const { return 0; }
};

} // namespace Engine
