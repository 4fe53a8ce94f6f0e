/*
 * Answers from the current window, asked anew at each call.
 */
#include "engine/os/Display.h"

#include "engine/os/Window.h"

namespace Engine::Display {

Vec2Int Size() {
    return Window::Current().PixelSize();
}

int Width() {
    return Size().x;
}

int Height() {
    return Size().y;
}

Rect SafeArea() {
    const Vec4 insets = Window::Current().SafeInsets;
    // The insets are left, top, right, bottom. With y up, 1000 by 2000 pixels and insets 0, 100,
    // 0, 50 give (0, 50) to (1000, 1900).
    return Rect::FromMinMax({insets.x, insets.w}, Vec2(Size()) - Vec2(insets.z, insets.y));
}

float PixelDensity() {
    return Window::Current().PixelDensity();
}

} // namespace Engine::Display
