#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// A window onto a larger child, moved by dragging or the wheel. It glides on after a flick and springs back from
/// beyond its ends.
class ScrollView final : public Control,
                         public IPointerDownHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    RectTransform& Viewport() const { return GetRectTransform(); }
    RectTransform& Content() const { return *_content; }
    bool IsHorizontal() const { return _horizontal; }
    bool IsVertical() const { return _vertical.value_or(!_horizontal); }

    /// How far the view has moved right and down from the content's top-left corner.
    Vec2 Offset() const;
    /// Clamped to the content. It ends any gliding.
    void SetOffset(Vec2 offset);

    /// 0 with the content's left or bottom edge in view, 1 with its right or top edge. An axis that does not scroll
    /// ignores what it is given.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void ScrollToTop() { SetOffset({}); }

    bool ClipsChildren() const override { return true; }
    bool WantsDrag(const PointerEvent& event) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void Validate(DataCheck& check) override;

    Event<> Scrolled;

private:
    struct Drag {
        int PointerId = 0;
        Vec2 StartPoint{};
        Vec2 StartOffset{};
        Vec2 LastFrameOffset{};
    };

    void OnDisable() override;
    void LateUpdate() override;

    bool Scrolls(int axis) const { return axis == 0 ? IsHorizontal() : IsVertical(); }
    Vec2 MaxOffset() const;
    void MoveTo(Vec2 offset);
    void Glide(float seconds);

    Handle<RectTransform> _content;
    bool _horizontal = false;
    /// Unless given, a view scrolls up and down exactly when it does not scroll sideways.
    std::optional<bool> _vertical;

    std::optional<Drag> _drag;
    Vec2 _velocity{};
};

} // namespace Engine
