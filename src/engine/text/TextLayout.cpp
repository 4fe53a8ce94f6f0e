/*
 * Measures styled characters once and then breaks them into lines for a given width. Shape must
 * come first, as it sets the advances, the line height and the ellipsis; Break then builds the
 * lines, and may be repeated with other widths without shaping again. Truncate cuts the lines that
 * Break made, so a new Break undoes it. Lines are ranges of indices into the characters, and the
 * glyph pointers lead into the Font, which must outlive the layout.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <algorithm>

namespace Engine {

namespace {

/// Lets a text fit the box that was measured for it, whatever the rounding in between.
constexpr float Tolerance = 0.01f;
constexpr float Leading = Font::LineHeight - 1;

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\t';
}

/// Figures, with a sign before them or the marks that group them and part their fractions or hours between, as in
/// "+1,000", "2.5" or "9:00".
bool IsNumber(std::span<const TextLayout::Character> word) {
    const auto isDigit = [](char32_t code) { return code >= U'0' && code <= U'9'; };
    if (!std::ranges::any_of(word, isDigit, &TextLayout::Character::Code))
        return false;
    // "9:00" passes, but "5," does not, because a mark needs a character on both sides.
    for (size_t at = 0; at < word.size(); ++at) {
        const char32_t code = word[at].Code;
        const bool sign = at == 0 && (code == U'+' || code == U'-' || code == U'\u2212');
        const bool between = at > 0 && at + 1 < word.size() && (code == U',' || code == U'.' || code == U':');
        if (!isDigit(code) && !sign && !between)
            return false;
    }
    return true;
}

} // namespace

void TextLayout::Shape(Font& font, std::span<const StyledCharacter> text, float lineSpacing) {
    _lineHeight = Font::LineHeight * lineSpacing;
    _ellipsis = &font.Find(U'\u2026');
    _characters.clear();
    _lines.clear();
    for (const StyledCharacter& styled : text) {
        Character character{styled};
        // A no-break space is as wide as a space, but IsSpace does not count it, so no line breaks
        // there.
        if (IsSpace(styled.Code) || styled.Code == U'\u00A0') {
            character.Advance = font.Find(U' ').Advance * styled.Style.Scale;
        } else if (!IsInvisible(styled.Code)) {
            character.Shape = &font.Find(styled.Code);
            character.Advance = (character.Shape->Advance + (styled.Style.Bold ? BoldGrowth : 0)) * styled.Style.Scale;
            // Kerning goes into the advance of the character before, so a line's width remains a
            // plain sum. Characters without a shape interrupt it.
            if (!_characters.empty() && _characters.back().Shape)
                _characters.back().Advance +=
                    font.Kerning(*_characters.back().Shape, *character.Shape) * styled.Style.Scale;
        }
        _characters.push_back(character);
    }
}

bool TextLayout::Break(float width) {
    _lines.clear();
    bool wordsAreWhole = true;
    size_t begin = 0;
    size_t wordBegin = 0;
    // Where the run of characters since the last space began.
    size_t runBegin = 0;
    float used = 0;
    float wordWidth = 0;
    for (size_t at = 0; at < _characters.size(); ++at) {
        const Character& character = _characters[at];
        if (character.Code == U'\n') {
            AddLine(begin, at, false);
            begin = wordBegin = runBegin = at + 1;
            used = wordWidth = 0;
            continue;
        }
        // Spaces may hang over the edge and never start a new line themselves. With width 3 and
        // advances of 1, "ab cdef" first moves "c" down as a new word, then splits that word
        // before "f": the lines are "ab", "cde" and "f", and the result is false.
        while (!IsSpace(character.Code) && at > begin && used + character.Advance > width + Tolerance) {
            if (wordBegin == begin) {
                wordsAreWhole = false;
                wordBegin = at;
                wordWidth = 0;
            }
            AddLine(begin, wordBegin, true);
            begin = wordBegin;
            used = wordWidth;
        }
        used += character.Advance;
        wordWidth += character.Advance;
        // A zero-width space marks where a long word, such as a path, may break. A number keeps to the line of the
        // word after it, as in "5 tokens".
        const bool space = IsSpace(character.Code);
        const bool afterNumber = space && IsNumber(std::span(_characters).subspan(runBegin, at - runBegin));
        // A hyphen at the start of a word allows no break after it, so a minus stays with its
        // number.
        if ((space && !afterNumber) || character.Code == U'\u200B' || (character.Code == U'-' && at > wordBegin)) {
            wordBegin = at + 1;
            wordWidth = 0;
        }
        if (space || character.Code == U'\u200B' || character.Code == U'-')
            runBegin = at + 1;
    }
    // Text that ends in a newline gets an empty last line; empty text gets no line at all.
    if (!_characters.empty())
        AddLine(begin, _characters.size(), false);
    return wordsAreWhole;
}

void TextLayout::AddLine(size_t begin, size_t end, bool wrapped) {
    while (wrapped && end > begin && IsSpace(_characters[end - 1].Code))
        --end;
    // An empty line takes scale 1 to have a height. Others start from 0, so that a line of only
    // small characters can be lower than normal.
    Line line{.Begin = begin, .End = end, .Scale = begin == end ? 1.0f : 0.0f, .Wrapped = wrapped};
    for (size_t at = begin; at < end; ++at) {
        line.Width += _characters[at].Advance;
        line.Scale = std::max(line.Scale, _characters[at].Style.Scale);
    }
    _lines.push_back(line);
}

void TextLayout::Truncate(Vec2 box) {
    const size_t count = _lines.size();
    size_t kept = 0;
    for (float height = -Leading; kept < count; ++kept) {
        height += HeightOf(_lines[kept]);
        if (kept > 0 && height > box.y + Tolerance)
            break;
    }
    _lines.resize(kept);
    for (Line& line : _lines)
        if (line.Width > box.x + Tolerance || (kept < count && &line == &_lines.back()))
            EndWithEllipsis(line, box.x);
}

void TextLayout::EndWithEllipsis(Line& line, float width) const {
    line.Truncated = true;
    line.Wrapped = false;
    line.Width += _ellipsis->Advance * line.Scale;
    // Makes room for the ellipsis, and also drops characters without a shape, so that it follows a
    // visible letter. In a very narrow box only the ellipsis remains.
    while (line.End > line.Begin && (line.Width > width + Tolerance || !_characters[line.End - 1].Shape))
        line.Width -= _characters[--line.End].Advance;
}

bool TextLayout::Fits(Vec2 box) const {
    const Vec2 size = Size();
    // Makes the same allowances as Truncate, so lines that fit are not cut by it.
    return size.x <= box.x + Tolerance && size.y - Leading <= box.y + Tolerance;
}

Vec2 TextLayout::Size() const {
    Vec2 size(0);
    for (const Line& line : _lines)
        size = {std::max(size.x, line.Width), size.y + HeightOf(line)};
    return size;
}

} // namespace Engine
