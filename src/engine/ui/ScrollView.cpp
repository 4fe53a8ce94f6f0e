#include "engine/ui/ScrollView.h"

#include "base/Quote.h"
#include "engine/Core.h"

namespace Engine {

namespace {

// Rates are per second, lengths in units of layout.
constexpr float Friction = 3.5f;
constexpr float BrakeBeyondEnd = 30;
constexpr float SpringRate = 14;
constexpr float VelocityTracking = 25;
constexpr float RestSpeed = 8;
constexpr float RestDistance = 0.25f;
constexpr float WheelStep = 200;

/// Offsets grow as the content moves left and up.
constexpr Vec2 OffsetToPosition{-1, 1};

/// How far the content follows a pointer that pulls it beyond an end: ever less, and never a whole view.
float Resist(float pull, float viewSize) {
    constexpr float Give = 0.5f;
    return pull * Give / (std::abs(pull) * Give / std::max(viewSize, 1.0f) + 1);
}

} // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Base<Control>();
    type.Field("Content", &ScrollView::_content).Required();
    type.Field("Horizontal", &ScrollView::_horizontal);
    type.Field("Vertical", &ScrollView::_vertical);
}

void ScrollView::Validate(DataCheck& check) {
    Control::Validate(check);
    if (_content && _content->Parent() != &GetTransform())
        check.Error("The Content of the ScrollView {} must be its child", Quote(Name()));
}

Vec2 ScrollView::Offset() const {
    const Rect& view = Viewport().LocalRect();
    const Rect content{Content().LocalRect().Min + Vec2(Content().LocalPosition()), Content().Size()};
    return {view.Min.x - content.Min.x, content.Max().y - view.Max().y};
}

Vec2 ScrollView::MaxOffset() const {
    return glm::max(Content().Size() - Viewport().Size(), 0.0f);
}

void ScrollView::SetOffset(Vec2 offset) {
    Content().UpdateLayout();
    _velocity = {};
    MoveTo(glm::clamp(offset, Vec2(0), MaxOffset()));
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 offset = Offset();
    const Vec2 max = MaxOffset();
    return {max.x > 0 ? offset.x / max.x : 0, max.y > 0 ? 1 - offset.y / max.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Content().UpdateLayout();
    SetOffset(Vec2(position.x, 1 - position.y) * MaxOffset());
}

void ScrollView::MoveTo(Vec2 offset) {
    Vec2 step = (offset - Offset()) * OffsetToPosition;
    for (int axis : {0, 1})
        if (!Scrolls(axis) || !std::isfinite(step[axis]))
            step[axis] = 0;
    if (glm::length(step) < 0.001f)
        return;
    Content().SetAnchoredPosition(Content().AnchoredPosition() + step);
    Scrolled.Raise();
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    const Vec2 moved = glm::abs(event.Position - event.PressPosition);
    return !_drag && AcceptsInput() && Scrolls(moved.x > moved.y ? 0 : 1);
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    _velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _velocity = {};
    _drag = Drag{event.PointerId, Viewport().ScreenToLocal(event.PressPosition), Offset(), Offset()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_drag || _drag->PointerId != event.PointerId)
        return;
    const Vec2 moved = Viewport().ScreenToLocal(event.Position) - _drag->StartPoint;
    const Vec2 wanted = _drag->StartOffset + moved * OffsetToPosition;
    const Vec2 inside = glm::clamp(wanted, Vec2(0), MaxOffset());
    const Vec2 view = Viewport().Size();
    MoveTo(inside + Vec2(Resist(wanted.x - inside.x, view.x), Resist(wanted.y - inside.y, view.y)));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_drag && _drag->PointerId == event.PointerId)
        _drag.reset();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!AcceptsInput())
        return;
    const Vec2 notches = event.ScrollDelta;
    const Vec2 wanted = Vec2(IsVertical() ? notches.x : notches.x - notches.y, -notches.y) * WheelStep;
    // The speed that friction uses up over just that distance, so that the wheel glides too, and never past an end.
    const Vec2 target = glm::clamp(Offset() + _velocity / Friction + wanted, Vec2(0), MaxOffset());
    _velocity = (target - Offset()) * Friction;
}

void ScrollView::OnDisable() {
    Control::OnDisable();
    _drag.reset();
    _velocity = {};
}

void ScrollView::LateUpdate() {
    const float seconds = std::min(Time::UnscaledDelta(), Time::MaxDelta);
    if (seconds <= 0)
        return;
    if (_drag) {
        const Vec2 speed = (Offset() - std::exchange(_drag->LastFrameOffset, Offset())) / seconds;
        _velocity = Math::Lerp(speed, _velocity, std::exp(-VelocityTracking * seconds));
    } else {
        Glide(seconds);
    }
}

void ScrollView::Glide(float seconds) {
    Vec2 offset = Offset();
    const Vec2 max = MaxOffset();
    for (int axis : {0, 1}) {
        const float inside = Math::Clamp(offset[axis], 0.0f, max[axis]);
        const float beyond = (offset[axis] - inside) * std::exp(-SpringRate * seconds);
        const bool isBeyond = std::abs(beyond) > RestDistance;
        const float brake = isBeyond ? BrakeBeyondEnd : Friction;
        const float lost = _velocity[axis] * (1 - std::exp(-brake * seconds));
        offset[axis] = inside + (isBeyond ? beyond : 0) + lost / brake;
        _velocity[axis] = std::abs(_velocity[axis]) > RestSpeed ? _velocity[axis] - lost : 0;
    }
    MoveTo(offset);
}

} // namespace Engine
