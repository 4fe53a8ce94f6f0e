#pragma once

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

/// How much of each pixel a glyph covers, top row first. `Left` and `Top` lead from the pen to the top-left corner.
struct GlyphCoverage {
    int Width = 0;
    int Height = 0;
    int Left = 0;
    int Top = 0;
    std::vector<uint8_t> Pixels;
};

/// The game's typeface: Comfortaa, and DejaVu for the characters that it lacks.
class Font {
public:
    static constexpr float CapHeight = 0.76f;
    static constexpr float LineHeight = 1.24f;

    /// Throws when the system has no font at all.
    Font();
    ~Font();

    /// A character that no face has gives the "missing" box. The result lives as long as the font.
    const Glyph& Find(char32_t character);
    float Kerning(const Glyph& left, const Glyph& right) const;
    GlyphCoverage Rasterize(const Glyph& glyph, int pixelsPerEm) const;

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

} // namespace Engine
