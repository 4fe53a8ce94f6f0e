/*
 * Works out how the layout maps onto the window and keeps enabled canvases registered with the
 * `CanvasSystem`. `PixelRect` gives the window, `ScaleFactor` and `CoveredRect` derive from it,
 * and `FitToWindow` applies both to the rectangle of an outermost canvas. `_isScaledToWindow`
 * records that this was done, so that the scale can be undone once the canvas moves below another.
 */
#include "engine/ui/Canvas.h"

#include "base/PerRun.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/os/Display.h"
#include "engine/ui/CanvasSystem.h"

namespace Engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("Order", &Canvas::_order);
}

const Canvas& Canvas::RootCanvas() const {
    const Handle<Transform> parent = GetTransform().Parent();
    const Handle<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>(true) : nullptr;
    return outer ? outer->RootCanvas() : *this;
}

float Canvas::ScaleFactor() {
    const Vec2 scales = PixelRect().Size / ReferenceSize;
    // The smaller ratio fits both axes: a window of 1080 by 2400 gives 1 and 1.25, so 1 is taken.
    return std::min(scales.x, scales.y);
}

Rect Canvas::PixelRect() {
    // At least one pixel each way, which keeps `ScaleFactor` above zero for the division in
    // `FitToWindow`.
    return {{}, glm::max(Display::Size(), 1)};
}

Rect Canvas::CoveredRect() {
    const Vec2 window = PixelRect().Size;
    // A window of 1920 by 1080 may cover 1080 * 0.75 = 810, which leaves bars of 555. Rounding
    // down keeps the edges on whole pixels, and the column takes the remainder.
    const float bar = std::floor(std::max(window.x - window.y * WidestAspect, 0.0f) / 2);
    return {{bar, 0}, {window.x - 2 * bar, window.y}};
}

void Canvas::FitToWindow() {
    RectTransform& rect = GetRectTransform();
    const float scale = ScaleFactor();
    const Rect covered = CoveredRect();
    const Vec2 size = covered.Size / scale;
    // The scale acts around the pivot, so the unscaled rectangle is shifted to land on the covered
    // part. With 540 pixels, scale 0.5 and pivot 0.5 it runs from -270 to 810, which shrinks
    // around 270 to 0 to 540.
    rect.Place(Rect{covered.Min + (covered.Size - size) * rect.Pivot(), size});
    if (rect.LocalScale() != Vec3(scale))
        rect.SetLocalScale(Vec3(scale));
    _isScaledToWindow = true;
}

void Canvas::OnEnable() {
    UiPart::OnEnable();
    PerRun<CanvasSystem>().Add(*this);
    if (IsRoot())
        FitToWindow();
}

void Canvas::OnDisable() {
    UiPart::OnDisable();
    PerRun<CanvasSystem>().Remove(*this);
}

void Canvas::OnParentChanged() {
    // Resets only a scale that `FitToWindow` has set; an inner canvas with a scale of its own
    // keeps it.
    if (!IsRoot() && std::exchange(_isScaledToWindow, false))
        GetTransform().SetLocalScale(Vec3(1));
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("Alpha", &CanvasGroup::Alpha);
    type.Field("Interactable", &CanvasGroup::Interactable);
    type.Field("BlocksRaycasts", &CanvasGroup::BlocksRaycasts);
}

} // namespace Engine
