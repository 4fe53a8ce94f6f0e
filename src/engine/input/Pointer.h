#pragma once

#include "base/List.h"
#include "engine/input/PointerEvent.h"

namespace Engine {

/// Turns the movements of one pointer into events for the objects under it.
class Pointer {
public:
    Pointer(int id, Vec2 position);

    int Id() const { return _event.PointerId; }
    Vec2 Position() const { return _event.Position; }
    bool IsPressed() const { return _isPressed; }

    /// Also for a pointer that stands still, since objects move under it.
    void MoveTo(Vec2 position);

    void Press();
    void Release();
    void Scroll(Vec2 notches);

    /// The finger is lifted, or the mouse has left the window.
    void Leave() { Hover(nullptr); }

private:
    void Hover(const Handle<GameObject>& hit);
    void BeginDragIfFarEnough();

    PointerEvent _event;
    bool _isPressed = false;
    /// The object hit and its ancestors that have been entered, outermost first.
    List<Handle<GameObject>> _entered;
    Handle<GameObject> _pressHit;
    Handle<GameObject> _pressTarget;
    Handle<GameObject> _clickTarget;
    Handle<GameObject> _dragTarget;
};

} // namespace Engine
