/*
 * Links pointer enter and exit events to the drag that the pointer carries. Entering with an
 * accepted payload makes this target the drag's receiver, and leaving withdraws it; the drag
 * itself then calls the hooks below.
 */
#pragma once

#include "battle/drag/DragDropSystem.h"

/// A drop target. Of several that overlap, the last one entered that accepts the payload gets it.
template <class T>
class DragReceiver : public Component,
                     public IDragReceiver<T>,
                     public Engine::IPointerEnterHandler,
                     public Engine::IPointerExitHandler {
public:
    void OnPointerEnter(const Engine::PointerEvent& event) override {
        if (const auto drag = DragOf(event); drag && CanReceive(drag->Payload()))
            drag->SetReceiver(this);
    }

    void OnPointerExit(const Engine::PointerEvent& event) override {
        // No check is needed here: with A entered and then B, leaving A changes nothing, because B
        // is the current receiver.
        if (const auto drag = DragOf(event))
            drag->RemoveReceiver(this);
    }

    bool CanReceive(const T&) const override { return true; }
    void Receive(const T&) override {}
    void DragOverEnter(const T&) override {}
    void DragOverExit(const T&) override {}

private:
    static Ref<IActiveDrag<T>> DragOf(const Engine::PointerEvent& event) {
        // A drag with another payload type comes out empty, so this target ignores it.
        return DragDropSystem::GetActiveDragForPointer(event).template As<IActiveDrag<T>>();
    }
};
