#pragma once

#include "engine/input/Input.h"

/// Puts events into the window system's queue, as real devices do; the next frame reads them. Positions are screen
/// pixels, y up.
namespace Devices {

void MoveMouse(Vec2 position);
void MouseButton(Vec2 position, bool down, Engine::MouseButton button = Engine::MouseButton::Left);
void TurnWheel(Vec2 notches);

void FingerDown(int finger, Vec2 position);
void MoveFinger(int finger, Vec2 position);
void FingerUp(int finger, Vec2 position);

/// As the window manager does when the player hides the window, or brings it back.
void MinimizeWindow(bool minimized);

/// Down and up again, with Ctrl held if `control` is set.
void HitKey(Engine::Key key, bool control = false);
void TypeText(std::string_view text);

} // namespace Devices
