#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Handle.h"

#include <string_view>

namespace Engine {

class Texture;

struct GuiStyle {
    Color Text = Color::White;
    Color Background = Color::Clear;
    /// Left, top, right and bottom.
    Vec4 Padding{3};
    Vec2 ContentOffset{};
    bool WordWrap = false;
    /// Shows the text of `<b>`, `<color=...>` and the other tags of rich text without the tags.
    bool RichText = false;
};

/// The immediate-mode GUI, for use inside `Component::OnGui`, which runs once per frame. It is drawn over everything
/// else. Lengths are points (see `Scale`), from the top-left corner, y down.
namespace Gui {

/// From the next frame on. A family that the system lacks is replaced by a like one.
void SetFont(std::string family, float size);

/// Pixels for each point. It grows with a large window, so that text stays readable.
float Scale();

/// From the screen's pixels, y up.
Vec2 FromScreen(Vec2 screenPosition);

Vec2 ScreenSize();
Vec2 PointerPosition();

/// With its padding. A style that wraps does so at `width`.
Vec2 Measure(std::string_view text, const GuiStyle& style = {}, float width = 0);

/// The style's background, and the text cut off at its edges.
void Label(const Rect& rect, std::string_view text, const GuiStyle& style = {});

void DrawTexture(const Rect& rect, const Handle<Texture>& texture);

/// True in the frame in which it is clicked. It is told from others by where it stands.
bool Button(const Rect& rect, std::string_view caption);

/// Until `EndScrollView`, rectangles are relative to the content. Returns the new scroll position.
Vec2 BeginScrollView(const Rect& rect, Vec2 scroll, Vec2 contentSize);
void EndScrollView();

} // namespace Gui
} // namespace Engine
