/*
 * Turns laid-out text into glyph quads in a `UiMesh`, and tells where its letters and caret stand.
 * All of it rests on one walk over the lines, which works out a pen position for each character
 * from the alignment, the justification and the font size. Drawing repeats that walk for each
 * layer, while the letter box and the two caret queries read positions from it, so the caret
 * agrees with the letters drawn.
 */
#include "engine/ui/TextMesh.h"

#include "base/PerRun.h"
#include "engine/text/GlyphCache.h"

namespace Engine {

namespace {

constexpr float ItalicSlant = 0.2f;
/// Keeps the edge of the thickest outline inside the distance field.
constexpr float MaxGrowth = GlyphCache::Spread * 0.85f;

/// Calls `visit(line, index, pen)` for each character, and once more at the end of each line.
template <class Visit>
void WalkPen(const PlacedText& text, Visit visit) {
    const auto& characters = text.Layout.Characters();
    float top = text.Align.Place(text.Layout.Size() * text.FontSize, text.Box).Max().y;
    for (const TextLayout::Line& line : text.Layout.Lines()) {
        const float height = text.Layout.HeightOf(line) * text.FontSize;
        const float spare = text.Box.Size.x - line.Width * text.FontSize;
        const auto gaps = std::count_if(characters.data() + line.Begin, characters.data() + line.End,
                                        [](const TextLayout::Character& character) { return character.Code == U' '; });
        // `gaps > 0` also guards the division below. With 30 units to spare and 3 spaces, the line
        // starts at the left edge and each space grows by 10.
        const bool spread = text.Justify && line.Wrapped && gaps > 0;

        // Capitals are centred in the line: that is what looks centred on a button.
        Vec2 pen(text.Box.Min.x + (spread ? 0 : spare * text.Align.Fraction.x),
                 top - (height + Font::CapHeight * line.Scale * text.FontSize) / 2);
        for (size_t index = line.Begin; index < line.End; ++index) {
            visit(line, index, pen);
            pen.x += characters[index].Advance * text.FontSize;
            if (spread && characters[index].Code == U' ')
                pen.x += spare / static_cast<float>(gaps);
        }
        // An empty line gets just this visit, so it still has a place for the caret.
        visit(line, line.End, pen);
        top -= height;
    }
}

/// One layer of the text: its shadow, its outline or its face.
struct Layer {
    Color Ink;
    float Growth = 0;
    Vec2 Offset{};
    bool TakesTint = false;
};

void AddGlyph(UiMesh& mesh, const Glyph& glyph, const CharacterStyle& style, Vec2 pen, float fontSize,
              const Layer& layer) {
    const GlyphCache::Entry& entry = PerRun<GlyphCache>().Find(glyph);
    // Leaves before `UseTexture`, so a glyph with nothing to draw cannot start a new run in the
    // mesh.
    if (entry.Bounds.Size.x <= 0)
        return;

    const float em = fontSize * style.Scale;
    const float growth = std::min(layer.Growth + (style.Bold ? TextLayout::BoldGrowth : 0), MaxGrowth);
    // The first part is the field value taken as the edge: 0.5 without growth, down to 0.075 at
    // `MaxGrowth`, so it stays above zero. The second is how much the field changes over one unit
    // of length; `UiMesh::Draw` turns that into a change per pixel.
    const Vec2 sdf(0.5f - growth / (2 * GlyphCache::Spread), 1 / (2 * GlyphCache::Spread * em));
    const Color ink = layer.TakesTint && style.Tint ? style.Tint->WithAlpha(style.Tint->a * layer.Ink.a) : layer.Ink;
    const float slant = style.Italic ? ItalicSlant : 0;
    Rect quad{pen + (entry.Bounds.Min + layer.Offset) * em, entry.Bounds.Size * em};
    // Slants about the baseline. For a glyph from -0.2 to 0.8 em at size 20, the bottom edge moves
    // 0.8 to the left, and the slant of 4 given to `AddQuad` leaves the top edge 3.2 to the right.
    quad.Min.x += slant * entry.Bounds.Min.y * em;

    mesh.UseTexture(entry.Region.Page);
    mesh.AddQuad(quad, entry.Region.Uv, ink, sdf, slant * quad.Size.y);
}

void AddLayer(UiMesh& mesh, const PlacedText& text, const Layer& layer) {
    WalkPen(text, [&](const TextLayout::Line& line, size_t index, Vec2 pen) {
        // The visit at the end of a line may carry an index past the last character, so this test
        // must come before the lookup.
        if (index < line.End) {
            if (const TextLayout::Character& character = text.Layout.Characters()[index]; character.Shape)
                AddGlyph(mesh, *character.Shape, character.Style, pen, text.FontSize, layer);
        } else if (line.Truncated) {
            AddGlyph(mesh, text.Layout.Ellipsis(), {.Scale = line.Scale}, pen, text.FontSize, layer);
        }
    });
}

} // namespace

// Each layer covers the whole text before the next begins, back to front, so the outline of one
// letter does not cover the face of its neighbour. The shadow grows by the outline's width to
// match the outlined shape, and both fade with the face's alpha.
void PlacedText::AddGlyphs(UiMesh& mesh, const TextLook& look) const {
    const auto faded = [&](Color color) { return color.WithAlpha(color.a * look.Face.a); };
    if (look.Shadow != Vec2(0))
        AddLayer(mesh, *this, {faded(look.ShadowColor), look.Outline, look.Shadow});
    if (look.Outline > 0)
        AddLayer(mesh, *this, {faded(look.OutlineColor), look.Outline});
    AddLayer(mesh, *this, {.Ink = look.Face, .TakesTint = true});
}

Rect PlacedText::LetterBox() const {
    constexpr float Descent = 0.2f;
    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    WalkPen(*this, [&](const TextLayout::Line& line, size_t index, Vec2 pen) {
        if (index == line.Begin || index == line.End) {
            min = glm::min(min, pen - Vec2(0, Descent * line.Scale * FontSize));
            max = glm::max(max, pen + Vec2(0, Font::CapHeight * line.Scale * FontSize));
        }
    });
    // Without lines the corners keep their starting extremes, and the result is an empty box at
    // the centre.
    return min.x <= max.x ? Rect::FromMinMax(min, max) : Rect{Box.Center(), Vec2(0)};
}

// The last visited position that is not beyond `index` wins. So an index shared by the end of one
// line and the start of the next gives the start of the next, and one past the text gives its end.
// Without lines, the bar stands where a single line would be.
Rect PlacedText::CaretAt(size_t index) const {
    Vec2 foot = Align.Place({0, Font::LineHeight * FontSize}, Box).Center() - Vec2(0, Font::CapHeight * FontSize / 2);
    WalkPen(*this, [&](const TextLayout::Line&, size_t at, Vec2 pen) {
        if (at <= index)
            foot = pen;
    });
    return {foot + Vec2(-0.035f, -0.15f) * FontSize, Vec2(0.07f, Font::CapHeight + 0.3f) * FontSize};
}

size_t PlacedText::NearestCaret(Vec2 point) const {
    size_t nearest = 0;
    std::pair best(std::numeric_limits<float>::max(), 0.0f);
    WalkPen(*this, [&](const TextLayout::Line&, size_t at, Vec2 pen) {
        // Pairs compare their first part first: the nearest line is chosen by height, and x
        // decides only within it. On a tie the earlier position stays.
        const std::pair distance(std::abs(pen.y + Font::CapHeight * FontSize / 2 - point.y), std::abs(pen.x - point.x));
        if (distance < best) {
            best = distance;
            nearest = at;
        }
    });
    return nearest;
}

} // namespace Engine
