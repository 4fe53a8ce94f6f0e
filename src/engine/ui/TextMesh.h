#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Placement.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

/// Lengths are in ems.
struct TextLook {
    Color Face;
    float Outline = 0;
    Color OutlineColor;
    Vec2 Shadow{};
    Color ShadowColor;
};

/// Broken lines of text, put into a box at one font size.
struct PlacedText {
    const TextLayout& Layout;
    Rect Box;
    float FontSize;
    Alignment Align;
    /// Wrapped lines are spread over the whole width.
    bool Justify = false;

    void AddGlyphs(UiMesh& mesh, const TextLook& look) const;

    /// Around the letters, from the foot of those that reach below the line to the top of the capitals.
    Rect LetterBox() const;

    /// The bar that stands before a character, or after the last one.
    Rect CaretAt(size_t index) const;
    size_t NearestCaret(Vec2 point) const;
};

} // namespace Engine
