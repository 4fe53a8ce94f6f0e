/*
 * Keeps one map per run from pointer id to running drag and answers lookups in both directions. A
 * pointer has at most one entry: setting a second drag replaces the first without ending it, so
 * callers ask IsDragging beforehand.
 */
#include "battle/drag/DragDropSystem.h"

#include "base/OrderedMap.h"

namespace DragDropSystem {
namespace {

struct Registry {
    OrderedMap<int, Ref<IActiveDrag<>>> ByPointer;
};

auto& ActiveDrags() {
    return PerRun<Registry>().ByPointer;
}

} // namespace

void SetActiveDragForPointer(const Engine::PointerEvent& event, Ref<IActiveDrag<>> drag) {
    ActiveDrags()[event.PointerId] = std::move(drag);
}

Ref<IActiveDrag<>> GetActiveDragForPointer(const Engine::PointerEvent& event) {
    const Ref<IActiveDrag<>>* drag = ActiveDrags().Find(event.PointerId);
    return drag ? *drag : nullptr;
}

Ref<IActiveDrag<>> PopActiveDragForPointer(const Engine::PointerEvent& event) {
    // Copied out before the entry goes, so the caller still holds the drag.
    const Ref<IActiveDrag<>> drag = GetActiveDragForPointer(event);
    ActiveDrags().Remove(event.PointerId);
    return drag;
}

bool IsDragging(const Engine::PointerEvent& event) {
    return ActiveDrags().Contains(event.PointerId);
}

std::optional<int> GetPointerIdForDrag(const Ref<IActiveDrag<>>& drag) {
    for (const auto& [pointerId, carried] : ActiveDrags())
        if (carried == drag)
            return pointerId;
    return std::nullopt;
}

void RemoveDrag(const Ref<IActiveDrag<>>& drag) {
    // The search is over before the removal, so the map does not change under the loop. A drag
    // that was already popped has no id, and the call does nothing.
    if (const std::optional<int> pointerId = GetPointerIdForDrag(drag))
        ActiveDrags().Remove(*pointerId);
}

} // namespace DragDropSystem
