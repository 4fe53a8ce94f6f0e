#pragma once

#include "battle/drag/ActiveDrag.h"

/// Which drag each pointer carries. Drop targets never see a drag's source: they find the drag here. A run starts with
/// none.
namespace DragDropSystem {

void SetActiveDragForPointer(const Engine::PointerEvent& event, Ref<IActiveDrag<>> drag);

// Both are empty when the pointer carries nothing.
Ref<IActiveDrag<>> GetActiveDragForPointer(const Engine::PointerEvent& event);
Ref<IActiveDrag<>> PopActiveDragForPointer(const Engine::PointerEvent& event);

bool IsDragging(const Engine::PointerEvent& event);
std::optional<int> GetPointerIdForDrag(const Ref<IActiveDrag<>>& drag);
void RemoveDrag(const Ref<IActiveDrag<>>& drag);

} // namespace DragDropSystem
