#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Placement.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class ContentFitter;
class Control;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;

/// The running UI components of one scene object. Each lists itself, so that drawing and layout need not search.
struct UiParts {
    Engine::Canvas* Canvas = nullptr;
    CanvasGroup* Group = nullptr;
    Engine::Graphic* Graphic = nullptr;
    Engine::Mask* Mask = nullptr;
    Engine::Control* Control = nullptr;
    LayoutGroup* Layout = nullptr;
    LayoutElement* Element = nullptr;
    ContentFitter* Fitter = nullptr;
};

/// The transform of an object on a canvas: a rectangle tied to that of its parent. Its position is that of its pivot.
class RectTransform final : public Transform {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    /// A new, active scene object that fills its parent.
    static Handle<RectTransform> Create(std::string name, const Handle<Transform>& parent = nullptr);

    /// Null for a plain transform.
    static RectTransform* From(Transform& transform) { return dynamic_cast<RectTransform*>(&transform); }

    /// In its own space, whose origin is the pivot.
    const Rect& LocalRect() const;
    Vec2 Size() const { return LocalRect().Size; }
    /// Keeps the anchors and the pivot.
    void SetSize(Vec2 size);
    void SetSizeOnAxis(int axis, float size);

    /// The screen pixels that it covers; when it is turned, the box around them.
    Rect WorldRect() const;
    Vec3 WorldCenter() const { return TransformPoint(Vec3(LocalRect().Center(), 0)); }
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const { return InverseTransformPoint(Vec3(screenPoint, 0)); }
    bool ContainsScreenPoint(Vec2 point) const;

    /// Unless they are given, it is centred on an axis where it has a size and stretched on one where it has none.
    Anchors GetAnchors() const;
    void SetAnchors(const Anchors& anchors);
    Vec2 Pivot() const { return _pivot ? *_pivot : GetAnchors().NaturalPivot(); }
    void SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return _position + MarginShift(); }
    void SetAnchoredPosition(Vec2 position);

    /// How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return Size() - AnchorBox().Size; }
    void SetSizeDelta(Vec2 delta) { SetSize(AnchorBox().Size + delta); }

    /// Pivot in the middle, anchors in the parent's corners, no offsets.
    void FillParent();

    Vec3 LocalPosition() const override;
    void SetLocalPosition(Vec3 position) override;

    /// Lays out this rectangle and all below it now, instead of at the end of the frame.
    void UpdateLayout();

    /// What it contains has changed size.
    void MarkLayoutDirty();

    // For the canvas and the layout components.
    UiParts& Parts() { return _parts; }
    const UiParts& Parts() const { return _parts; }
    RectTransform* ParentRect() const;
    /// As given by data or `SetSize`; 0 on an axis that is left to the layout.
    Vec2 RequestedSize() const { return _size; }
    /// Overrules anchors, size and position with a rectangle in the parent's space, until it is given none.
    void Place(const std::optional<Rect>& placement);

    void OnFieldsChanged() override;
    void Validate(DataCheck& check) override;

private:
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    Rect AnchorBox() const;
    Vec2 MarginShift() const;
    void Invalidate();
    void InvalidateRects();

    std::optional<Anchors> _anchors;
    std::optional<Vec2> _pivot;
    Vec2 _position{};
    Vec2 _size{};
    Insets _margin;
    std::optional<Rect> _placement;
    Handle<Transform> _placedIn;

    UiParts _parts;
    mutable Rect _rect;
    /// Where the pivot is in the parent's space, before `_position`.
    mutable Vec2 _origin{};
    mutable bool _rectIsStale = true;
    /// None while the layout is dirty.
    std::optional<Rect> _laidOutFor;
};

/// A component that needs a `RectTransform`.
class UiComponent : public Component {
public:
    /// Throws when the object has a plain transform.
    RectTransform& GetRectTransform() const;

    void Validate(DataCheck& check) override;
};

/// A component that is listed in `UiParts` while it runs. Whoever overrides its hooks calls these too.
template <class Self, Self* UiParts::*Slot>
class UiPart : public UiComponent {
protected:
    void OnEnable() override { List(static_cast<Self*>(this)); }
    void OnDisable() override { List(nullptr); }

private:
    void List(Self* part) {
        GetRectTransform().Parts().*Slot = part;
        GetRectTransform().MarkLayoutDirty();
    }
};

} // namespace Engine
