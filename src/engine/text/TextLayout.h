#pragma once

#include "base/Geometry.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <span>
#include <vector>

namespace Engine {

/// Breaks styled text into lines. Lengths are in ems, so that one shaping serves every font size.
class TextLayout {
public:
    /// How far the outline of a bold glyph lies outside that of a regular one.
    static constexpr float BoldGrowth = 0.02f;

    struct Character : StyledCharacter {
        /// None for white space.
        const Glyph* Shape = nullptr;
        float Advance = 0;
    };

    struct Line {
        size_t Begin = 0;
        size_t End = 0;
        float Width = 0;
        /// That of its largest character.
        float Scale = 1;
        /// It ends because the next word did not fit.
        bool Wrapped = false;
        /// An ellipsis follows it, and is counted in `Width`.
        bool Truncated = false;
    };

    void Shape(Font& font, std::span<const StyledCharacter> text, float lineSpacing = 1);

    /// Returns false when a word was wider than `width` and had to be split.
    bool Break(float width);

    /// Drops what lies outside `box`, and marks the lines that lost something.
    void Truncate(Vec2 box);

    /// Whether the lines lie inside `box`. The empty space above and below the letters may stick out.
    bool Fits(Vec2 box) const;

    Vec2 Size() const;
    float HeightOf(const Line& line) const { return line.Scale * _lineHeight; }
    const std::vector<Line>& Lines() const { return _lines; }
    const std::vector<Character>& Characters() const { return _characters; }
    const Glyph& Ellipsis() const { return *_ellipsis; }

private:
    void AddLine(size_t begin, size_t end, bool wrapped);
    void EndWithEllipsis(Line& line, float width) const;

    std::vector<Character> _characters;
    std::vector<Line> _lines;
    const Glyph* _ellipsis = nullptr;
    float _lineHeight = Font::LineHeight;
};

} // namespace Engine
