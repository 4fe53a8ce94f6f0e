#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

/// One character's shape in one of the font's faces. Lengths are in ems.
struct Glyph {
    int Face = 0;
    uint32_t Index = 0;
    float Advance = 0;
};

/// A straight piece of a glyph's outline, in ems from the pen.
struct OutlineEdge {
    Vec2 From{};
    Vec2 To{};
};

/// The game's typeface: Comfortaa, and DejaVu for the characters that it lacks.
class Font {
public:
    static constexpr float CapHeight = 0.76f;
    static constexpr float LineHeight = 1.24f;

    /// Throws when the system has no font at all.
    Font();
    ~Font();

    /// Whether a face has the character, so that it can be drawn as itself.
    bool Draws(char32_t character) const;
    /// A character that no face has gives the replacement character, "\uFFFD", which says that one stands there. The
    /// result lives as long as the font.
    const Glyph& Find(char32_t character);
    float Kerning(const Glyph& left, const Glyph& right) const;

    /// Closed contours of short edges; none for a glyph without ink.
    std::vector<OutlineEdge> Outline(const Glyph& glyph) const;

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

} // namespace Engine
