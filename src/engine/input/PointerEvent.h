#pragma once

#include "base/Geometry.h"
#include "base/Handle.h"

class GameObject;

namespace Engine {

/// What a pointer (the mouse, or one finger) is doing. Positions are screen pixels, y up.
struct PointerEvent {
    /// Fingers count up from 0.
    static constexpr int MouseId = -1;

    int PointerId = MouseId;
    Vec2 Position{};
    /// Movement since the pointer's previous event.
    Vec2 Delta{};
    Vec2 PressPosition{};
    /// In notches of the wheel; positive is up and right.
    Vec2 ScrollDelta{};
    bool Dragging = false;
    /// True from the press until another object's drag takes the pointer over, or the press is cancelled.
    bool EligibleForClick = false;
    /// The topmost object under the pointer, if any.
    Handle<GameObject> Hit;
};

// Components implement these. An event goes to the nearest object that handles it, from the one hit upwards, and there
// to every enabled handler.

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;

    /// Declining leaves the press to an ancestor, as a progress bar on a card does.
    virtual bool WantsPress() const { return true; }
};

/// Goes to the object that was pressed, wherever the pointer is lifted. When another object's drag takes over (a list
/// scrolls), it comes at once, with `Dragging` set and `EligibleForClick` cleared.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Pressed and lifted on the same object; comes after up.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Enter and exit go to the object hit and to all its ancestors, also during a drag. A lifted finger exits.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// This is the interface that claims a drag: begin-drag and end-drag go to the same object.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;

    /// Asked when the pointer has moved far enough. Declining leaves the drag to an ancestor, as a horizontal list does
    /// with a vertical swipe.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
};

struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

/// Comes after up and click, and before a lifted finger exits.
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

} // namespace Engine
