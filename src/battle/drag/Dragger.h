/*
 * Runs a drag from the side of its source: DragStarted makes it, the pointer map and a list of its
 * own hold it, and a drop or a cancel ends it. Either ending calls one of DragWasReceived and
 * DragWasCancelled, where subclasses undo what DragStarted set up. A drag leaves both the map and
 * the list before it is released or cancelled, so code that runs during the ending cannot end it
 * again.
 */
#pragma once

#include "battle/drag/DragDropSystem.h"

/// A drag source. Each pointer can take one payload from it, and switching it off or on cancels them all.
template <class T>
class Dragger : public Component,
                public Engine::IBeginDragHandler,
                public Engine::IDragHandler,
                public Engine::IEndDragHandler {
public:
    void OnBeginDrag(const Engine::PointerEvent& event) override {
        if (DragDropSystem::IsDragging(event))
            return;
        if (const Drag drag = DragStarted(event)) {
            Log::Info("[Dragger] Drag started {0}", TypeName(typeid(*drag)));
            DragDropSystem::SetActiveDragForPointer(event, drag);
            _activeDrags.push_back(drag);
        }
    }

    void OnDrag(const Engine::PointerEvent& event) override {
        if (const auto drag = DragDropSystem::GetActiveDragForPointer(event))
            drag->Update(event);
    }

    void OnEndDrag(const Engine::PointerEvent& event) override {
        // Empty when the drag was cancelled with the pointer still down: CancelAllActiveDrags has
        // taken it out of the map and reported the outcome.
        const Drag drag = DragDropSystem::PopActiveDragForPointer(event).template As<IActiveDrag<T>>();
        if (!drag)
            return;
        // Has to precede Release, which calls into the receiver. If that led to
        // CancelAllActiveDrags, a drag still listed would be reported as cancelled as well.
        _activeDrags.Remove(drag);
        if (const Receiver receiver = drag->Release(); receiver.IsAssigned())
            DragWasReceived(drag->Payload(), receiver);
        else
            DragWasCancelled(drag->Payload());
    }

    void CancelAllActiveDrags() {
        // The list is emptied before the loop starts, so a DragWasCancelled that leads back here
        // finds nothing to cancel twice.
        for (const Drag& drag : std::exchange(_activeDrags, {})) {
            Log::Info("[Dragger] Cancelling drag");
            DragDropSystem::RemoveDrag(drag);
            drag->Cancel();
            DragWasCancelled(drag->Payload());
        }
    }

protected:
    using Drag = Ref<IActiveDrag<T>>;
    using Receiver = Handle<IDragReceiver<T>>;

    /// Makes the ghost and the payload; an empty result declines.
    virtual Drag DragStarted(const Engine::PointerEvent& event) = 0;
    virtual void DragWasReceived(const T& data, const Receiver& receiver) = 0;
    virtual void DragWasCancelled(const T& data) = 0;

    static Drag Carry(const Handle<Transform>& ghost, T payload) {
        return MakeRef<ActiveDragWithTransform<T>>(ghost, std::move(payload));
    }

private:
    void OnEnable() override { CancelAllActiveDrags(); }
    void OnDisable() override { CancelAllActiveDrags(); }

    List<Drag> _activeDrags;
};
