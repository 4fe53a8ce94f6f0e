/*
 * Anchors the rectangle to the display's safe area, and again whenever the canvas's pixel
 * rectangle changes.
 */
#include "toolkit/widgets/ResizeToSafeArea.h"

#include "engine/os/Display.h"
#include "engine/ui/Canvas.h"

using namespace Engine;

void ResizeToSafeArea::Awake() {
    Fit();
}

void ResizeToSafeArea::Update() {
    if (Canvas::PixelRect() != _previousCanvasPixelRect)
        Fit();
}

void ResizeToSafeArea::Fit() {
    _previousCanvasPixelRect = Canvas::PixelRect();
    const Vec2 size = _previousCanvasPixelRect.Size;
    const Rect safe = Display::SafeArea();
    // Anchors are fractions of the canvas: a safe area from y 100 to 1900 on a height of 2000
    // gives 0.05 and 0.95.
    GetRectTransform().SetAnchors({safe.Min / size, safe.Max() / size});
}
