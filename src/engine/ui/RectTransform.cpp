#include "engine/ui/RectTransform.h"

#include "base/Quote.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Base<Transform>();
    type.Field("Anchor", &RectTransform::_anchors);
    type.Field("Pivot", &RectTransform::_pivot);
    type.Field("Position", &RectTransform::_position);
    type.Field("Size", &RectTransform::_size);
    type.Field("Margin", &RectTransform::_margin);
}

Handle<RectTransform> RectTransform::Create(std::string name, const Handle<Transform>& parent) {
    return From(GameObject::Create(std::move(name), parent, TypeOf<RectTransform>())->GetTransform());
}

const Rect& RectTransform::LocalRect() const {
    if (!_rectIsStale)
        return _rect;

    const Rect anchored = _margin.Shrink(AnchorBox());
    const Rect& box = _placement ? *_placement : anchored;
    Vec2 size = box.Size;
    for (int axis : {0, 1})
        size[axis] = std::max(_placement || GetAnchors().Stretches(axis) ? size[axis] : _size[axis], 0.0f);
    const Vec2 pivot = Pivot();
    _origin = box.Min + box.Size * pivot;
    _rect = {-size * pivot, size};
    _rectIsStale = false;
    return _rect;
}

RectTransform* RectTransform::ParentRect() const {
    return dynamic_cast<RectTransform*>(Parent().Get());
}

Rect RectTransform::AnchorBox() const {
    const Rect parent = ParentRect() ? ParentRect()->LocalRect() : Rect{};
    const Anchors anchors = GetAnchors();
    return Rect::FromMinMax(parent.Min + parent.Size * anchors.Min, parent.Min + parent.Size * anchors.Max);
}

Vec2 RectTransform::MarginShift() const {
    return _margin.LeftBottom - _margin.Total() * Pivot();
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeOnAxis(0, size.x);
    SetSizeOnAxis(1, size.y);
}

void RectTransform::SetSizeOnAxis(int axis, float size) {
    _anchors = GetAnchors();
    const float growth = _anchors->Stretches(axis) ? size - _margin.Shrink(AnchorBox()).Size[axis] : 0;
    if (size == _size[axis] && std::abs(growth) < 0.001f)
        return;
    _size[axis] = size;
    _margin.LeftBottom[axis] -= growth * Pivot()[axis];
    _margin.RightTop[axis] -= growth * (1 - Pivot()[axis]);
    OnFieldsChanged();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = LocalRect().Min;
    const Vec2 max = LocalRect().Max();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max.x, max.y, 0}),
            TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::WorldRect() const {
    const auto [a, b, c, d] = WorldCorners();
    return Rect::FromMinMax(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    return WorldRect().Contains(point) && LocalRect().Contains(ScreenToLocal(point));
}

Anchors RectTransform::GetAnchors() const {
    if (_anchors)
        return *_anchors;
    const Vec2 reach(_size.x == 0 ? 0.5f : 0, _size.y == 0 ? 0.5f : 0);
    return {0.5f - reach, 0.5f + reach};
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    if (_anchors == anchors)
        return;
    _pivot = Pivot();
    _anchors = anchors;
    Invalidate();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Invalidate();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _position = position - MarginShift();
    InvalidateWorld();
}

void RectTransform::FillParent() {
    _anchors = Anchors::Fill;
    _pivot = Vec2(0.5f);
    _position = _size = {};
    _margin = {};
    OnFieldsChanged();
}

Vec3 RectTransform::LocalPosition() const {
    LocalRect();
    return {_placement ? _origin : _origin + _position, Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(Vec3 position) {
    LocalRect();
    _position = Vec2(position) - _origin;
    Transform::SetLocalPosition({0, 0, position.z});
    InvalidateWorld();
}

void RectTransform::Place(const std::optional<Rect>& placement) {
    if (placement == _placement)
        return;
    _placement = placement;
    _placedIn = Parent();
    Invalidate();
}

void RectTransform::UpdateLayout() {
    if ((_parts.Layout || _parts.Fitter) && _laidOutFor != LocalRect()) {
        if (_parts.Fitter)
            _parts.Fitter->Fit();
        if (_parts.Layout)
            _parts.Layout->Arrange();
        _laidOutFor = LocalRect();
    }
    for (int i = 0; i < ChildCount(); ++i)
        if (Transform& child = GetChild(i); child.GetGameObject().IsActiveInHierarchy())
            if (RectTransform* rect = From(child))
                rect->UpdateLayout();
}

void RectTransform::MarkLayoutDirty() {
    _laidOutFor.reset();
    if (ParentRect() && ParentRect()->_parts.Layout)
        ParentRect()->MarkLayoutDirty();
}

void RectTransform::OnFieldsChanged() {
    Invalidate();
    MarkLayoutDirty();
}

void RectTransform::Validate(DataCheck& check) {
    if (Parent() && !ParentRect() && !GetComponent<Canvas>())
        check.Error("{} needs a RectTransform, since its child {} has one", Quote(Parent()->Name()), Quote(Name()));
}

void RectTransform::OnParentChanged() {
    if (_placedIn != Parent())
        _placement.reset();
    Invalidate();
}

void RectTransform::OnChildrenChanged() {
    if (_parts.Layout)
        MarkLayoutDirty();
}

void RectTransform::Invalidate() {
    InvalidateRects();
    InvalidateWorld();
}

void RectTransform::InvalidateRects() {
    // A rectangle is only ever computed after its parent's, so all below a stale one are stale already.
    if (std::exchange(_rectIsStale, true))
        return;
    for (int i = 0; i < ChildCount(); ++i)
        if (RectTransform* child = From(GetChild(i)))
            child->InvalidateRects();
}

RectTransform& UiComponent::GetRectTransform() const {
    if (RectTransform* rect = RectTransform::From(GetTransform()))
        return *rect;
    throw InvalidOperationError(Format("{} needs a RectTransform", *this));
}

void UiComponent::Validate(DataCheck& check) {
    if (!RectTransform::From(GetTransform()))
        check.Error("{} needs a RectTransform on {}", Type().Name, Quote(Name()));
    if (GetComponents<Graphic>().Count() > 1 || GetComponents<Control>().Count() > 1 ||
        GetComponents<LayoutGroup>().Count() > 1)
        check.Error("{} can have only one graphic, one control and one layout", Quote(Name()));
}

} // namespace Engine
