#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/input/Raycaster.h"

/// Decides what the pointers are over.
namespace Engine::Pointers {

/// An overlay swallows pointer input by adding a raycaster of a high order that answers with its own scene object.
void AddRaycaster(const Handle<IRaycaster>& raycaster);
void RemoveRaycaster(const Handle<IRaycaster>& raycaster);

/// The object that a pointer at this screen position would hit; empty when there is none.
Handle<GameObject> Raycast(Vec2 screenPosition);

} // namespace Engine::Pointers
