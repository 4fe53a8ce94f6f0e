/*
 * Keeps track of what one pointer hovers, presses and drags, and notifies those objects. `MoveTo`
 * renews `_event.Hit` by a raycast, and `Press`, `Release` and `Scroll` act on that hit, so a
 * move, even to the same position, must come before them. The press target is chosen at the press
 * and the drag target once the pointer has moved far enough; neither changes merely because the
 * pointer is now over something else.
 */
#include "engine/input/Pointer.h"

#include "engine/input/Pointers.h"
#include "engine/os/Display.h"
#include "engine/scene/Notify.h"

namespace Engine {

namespace {

/// How far a press may wander before it is a drag, as a share of the screen's shorter side.
constexpr float DragThreshold = 0.015f;

Handle<GameObject> ParentOf(const GameObject& object) {
    const Handle<Transform> parent = object.GetTransform().Parent();
    return parent ? Handle<GameObject>(parent->GetGameObject()) : nullptr;
}

// Climbs from the object itself through its ancestors. Disabled components do not count; the
// result is empty when nothing matches.
template <class Predicate>
Handle<GameObject> NearestWith(Handle<GameObject> object, Predicate matches) {
    for (; object; object = ParentOf(*object))
        for (int i = 0; i < object->ComponentCount(); ++i)
            if (const Component& component = object->ComponentAt(i);
                component.IsActiveAndEnabled() && matches(component))
                return object;
    return nullptr;
}

template <class Handler>
Handle<GameObject> NearestHandling(const Handle<GameObject>& object) {
    return NearestWith(object, [](const Component& component) { return dynamic_cast<const Handler*>(&component); });
}

// A component with a down handler decides by `WantsPress` alone, even if it also handles up or
// click.
bool TakesPress(const Component& component) {
    if (const auto* handler = dynamic_cast<const IPointerDownHandler*>(&component))
        return handler->WantsPress();
    return dynamic_cast<const IPointerUpHandler*>(&component) || dynamic_cast<const IPointerClickHandler*>(&component);
}

} // namespace

Pointer::Pointer(int id, Vec2 position) : _event{.PointerId = id, .Position = position} {}

void Pointer::MoveTo(Vec2 position) {
    _event.Delta = position - _event.Position;
    _event.Position = position;
    const bool hasMoved = _event.Delta != Vec2(0);

    // The drag begins first, so that a drop target which a quick pointer reaches in one step is entered during it.
    if (hasMoved && _isPressed && !_event.Dragging)
        BeginDragIfFarEnough();
    Hover(Pointers::Raycast(position));
    // In the step that begins a drag, `OnDrag` follows right after `OnBeginDrag`.
    if (hasMoved)
        Notify(_dragTarget, &IDragHandler::OnDrag, _event);
}

void Pointer::Press() {
    if (std::exchange(_isPressed, true))
        return;
    _event.PressPosition = _event.Position;
    _event.EligibleForClick = true;
    _pressHit = _event.Hit;
    _pressTarget = NearestWith(_pressHit, TakesPress);
    _clickTarget = NearestHandling<IPointerClickHandler>(_pressHit);
    // An inner object that takes the press keeps it: no click leaks to a panel behind it.
    if (_clickTarget != _pressTarget)
        _clickTarget = nullptr;
    Notify(_pressTarget, &IPointerDownHandler::OnPointerDown, _event);
}

void Pointer::Release() {
    if (!std::exchange(_isPressed, false))
        return;
    // Judged before the up handler runs. Press a button's label and lift on its icon: both lead up
    // to the button, so it is a click.
    const bool isClick = _event.EligibleForClick && NearestHandling<IPointerClickHandler>(_event.Hit) == _clickTarget;
    Notify(std::exchange(_pressTarget, nullptr), &IPointerUpHandler::OnPointerUp, _event);
    if (isClick)
        Notify(_clickTarget, &IPointerClickHandler::OnPointerClick, _event);
    Notify(std::exchange(_dragTarget, nullptr), &IEndDragHandler::OnEndDrag, _event);
    _event.Dragging = false;
    _event.EligibleForClick = false;
}

void Pointer::Scroll(Vec2 notches) {
    // A copy, so that the scroll does not linger in later events.
    PointerEvent event = _event;
    event.ScrollDelta = notches;
    Notify(NearestHandling<IScrollHandler>(event.Hit), &IScrollHandler::OnScroll, event);
}

void Pointer::Hover(const Handle<GameObject>& hit) {
    _event.Hit = hit;
    // Exits from the inside out, until an ancestor of the new hit is reached. From button A to
    // button B on the same panel, A exits, the panel stays and B enters.
    while (!_entered.empty()) {
        const Handle<GameObject> innermost = _entered.back();
        if (hit && innermost && hit->GetTransform().IsChildOf(innermost->GetTransform()))
            break;
        _entered.pop_back();
        Notify(innermost, &IPointerExitHandler::OnPointerExit, _event);
    }

    const int kept = _entered.Count();
    // Inserting at the fixed index `kept` puts each parent before its child, which keeps the list
    // outermost first.
    for (Handle<GameObject> object = hit; object && !_entered.Contains(object); object = ParentOf(*object))
        _entered.insert(_entered.begin() + kept, object);
    for (int i = _entered.Count() - 1; i >= kept; --i)
        Notify(_entered[i], &IPointerEnterHandler::OnPointerEnter, _event);
}

void Pointer::BeginDragIfFarEnough() {
    const float shorterSide = static_cast<float>(std::min(Display::Width(), Display::Height()));
    // On a 1920 by 1080 screen the threshold is 16.2 pixels.
    if (glm::distance(_event.Position, _event.PressPosition) < DragThreshold * shorterSide)
        return;
    _dragTarget = NearestWith(_pressHit, [this](const Component& component) {
        const auto* handler = dynamic_cast<const IDragHandler*>(&component);
        return handler && handler->WantsDrag(_event);
    });
    // With no taker, the next move asks again.
    if (!_dragTarget)
        return;

    _event.Dragging = true;
    // When the pressed object itself takes the drag, its up and a possible click wait for the
    // release.
    if (_pressTarget != _dragTarget) {
        _event.EligibleForClick = false;
        Notify(std::exchange(_pressTarget, nullptr), &IPointerUpHandler::OnPointerUp, _event);
    }
    Notify(_dragTarget, &IBeginDragHandler::OnBeginDrag, _event);
}

} // namespace Engine
