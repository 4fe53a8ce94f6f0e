#pragma once

#include "base/Geometry.h"

/// The screen that the game draws on. Screen space is in pixels, from the bottom-left corner, y up.
namespace Engine::Display {

Vec2Int Size();
int Width();
int Height();

/// The part that no notch or system bar covers.
Rect SafeArea();

/// Pixels for each of the window system's own points: 2 on most high-density screens.
float PixelDensity();

} // namespace Engine::Display
