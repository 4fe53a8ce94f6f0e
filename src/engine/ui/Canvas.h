#pragma once

#include "base/Color.h"
#include "engine/ui/RectTransform.h"

#include <utility>

namespace Engine {

/// Puts the graphics below it on the screen, in the order of the hierarchy. The outermost canvas covers the window and
/// is scaled so that the reference size just fits; on it a world unit is a pixel. An inner one draws all below it in
/// its own turn, whatever orders they hold, as a screen does.
class Canvas final : public UiPart<Canvas, &UiParts::Canvas> {
public:
    static constexpr Vec2 ReferenceSize{1080, 1920};
    /// A window wider than this gets a column in the middle, with bars beside it.
    static constexpr float WidestAspect = 3.0f / 4.0f;

    static void Describe(TypeBuilder<Canvas>& type);

    bool IsRoot() const { return &RootCanvas() == this; }
    const Canvas& RootCanvas() const;
    Canvas& RootCanvas() { return const_cast<Canvas&>(std::as_const(*this).RootCanvas()); }

    /// A higher order is drawn later, among what the canvas around it holds. Without one, an inner canvas is drawn in
    /// its place in the hierarchy.
    std::optional<int> Order() const { return _order; }

    /// Pixels for each unit of layout.
    static float ScaleFactor();
    /// The whole window, which is what `Display::SafeArea` is a part of.
    static Rect PixelRect();
    /// The part of the window that the outermost canvases cover.
    static Rect CoveredRect();

    /// Sizes an outermost canvas to the window.
    void FitToWindow();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    std::optional<int> _order;
    bool _isScaledToWindow = false;
};

/// Fades, locks or lets the pointer through everything at and below its object.
class CanvasGroup final : public UiPart<CanvasGroup, &UiParts::Group> {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
};

/// Cuts off what the objects below it draw outside its rectangle, and keeps the pointer from it.
class Mask final : public UiPart<Mask, &UiParts::Mask> {};

} // namespace Engine
