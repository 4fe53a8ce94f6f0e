#pragma once

#include "base/ScopeExit.h"
#include "engine/Core.h"
#include "engine/input/PointerEvent.h"

template <class T>
class IDragReceiver {
public:
    virtual ~IDragReceiver() = default;

    virtual void DragOverEnter(const T& data) = 0;
    virtual void DragOverExit(const T& data) = 0;
    /// Asked when the pointer enters, and again at the drop.
    virtual bool CanReceive(const T& data) const = 0;
    virtual void Receive(const T& data) = 0;
};

template <class T = void>
class IActiveDrag;

/// One running drag, whatever it carries.
template <>
class IActiveDrag<> {
public:
    virtual ~IActiveDrag() = default;

    virtual void Update(const Engine::PointerEvent& event) = 0;
};

template <class T>
class IActiveDrag : public IActiveDrag<> {
public:
    virtual const T& Payload() const = 0;
    /// Ends the drag, and returns the receiver that took the payload, if one did.
    virtual Handle<IDragReceiver<T>> Release() = 0;
    /// Ends the drag without delivering, wherever the pointer is.
    virtual void Cancel() = 0;
    virtual void SetReceiver(const Handle<IDragReceiver<T>>& receiver) = 0;
    /// Does nothing unless it is the current one.
    virtual void RemoveReceiver(const Handle<IDragReceiver<T>>& receiver) = 0;
};

/// The object that follows the pointer. While it does, the pointer reaches the drop targets under it.
class DragGhost {
public:
    explicit DragGhost(const Handle<Transform>& transform);

    void MoveTo(Vec2 screenPoint);
    void SetRaycastOptions(bool raycastEnabled);
    void Destroy();

private:
    Handle<Transform> _transform;
};

/// A drag that owns a ghost, and destroys it when it ends.
template <class T>
class ActiveDragWithTransform final : public IActiveDrag<T> {
public:
    using Receiver = Handle<IDragReceiver<T>>;

    ActiveDragWithTransform(const Handle<Transform>& ghost, T payload) : _ghost(ghost), _payload(std::move(payload)) {}

    const T& Payload() const override { return _payload; }
    void Update(const Engine::PointerEvent& event) override { _ghost.MoveTo(event.Position); }

    Receiver Release() override {
        const Receiver taker = _receiver && _receiver->CanReceive(_payload) ? _receiver : nullptr;
        const ScopeExit destroyGhost([this] { _ghost.Destroy(); });
        if (taker)
            taker->Receive(_payload);
        LeaveReceiver();
        return taker;
    }

    void Cancel() override {
        _ghost.Destroy();
        LeaveReceiver();
    }

    void SetReceiver(const Receiver& receiver) override {
        LeaveReceiver();
        _receiver = receiver;
        receiver->DragOverEnter(_payload);
    }

    void RemoveReceiver(const Receiver& receiver) override {
        if (receiver == _receiver)
            LeaveReceiver();
    }

private:
    void LeaveReceiver() {
        if (const Receiver receiver = std::exchange(_receiver, nullptr))
            receiver->DragOverExit(_payload);
    }

    DragGhost _ghost;
    T _payload;
    Receiver _receiver;
};
