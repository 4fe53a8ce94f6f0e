#pragma once

#include "base/Enum.h"
#include "base/Geometry.h"

namespace Engine {

NAMED_ENUM(Key, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, LeftArrow,
           RightArrow, UpArrow, DownArrow, Home, End, Backspace, Delete, Return, Escape, Space, Tab, PageUp, PageDown,
           F4, F5, F6);

enum class MouseButton { Left, Right, Middle };

struct Touch {
    int FingerId = 0;
    Vec2 Position{};
    /// Movement since the last frame.
    Vec2 Delta{};
};

/// The keyboard, the mouse and the touch screen as they stand in this frame. Positions are screen pixels, y up.
namespace Input {

/// The key went down in this frame. Letters do not count while text is being entered.
bool KeyDown(Key key);

/// As `KeyDown`, and again each time the held key repeats.
bool KeyTyped(Key key);

/// Every such stroke of this frame, in order.
std::span<const Key> KeysTyped();

/// The key was struck in this frame with Ctrl held, or Command on a Mac, also while text is being entered.
bool Shortcut(Key key);

/// The UTF-8 text typed in this frame.
std::string_view Text();

/// Switched on by a text field while it has the focus. It also raises the on-screen keyboard, where there is one.
void SetTextEntry(bool entering);

Vec2 MousePosition();
bool ButtonDown(MouseButton button);
bool ButtonHeld(MouseButton button);

/// Notches turned in this frame; positive is up and right.
Vec2 Wheel();

/// The fingers on the screen, oldest first.
std::span<const Touch> Touches();

/// Where the left button or a finger went down in this frame, if one did.
std::optional<Vec2> Press();

} // namespace Input

} // namespace Engine
