/*
 * Shows a text in stages that share one layout: Shaped parses and shapes it once, Break cuts it
 * into lines for a width, Fit searches for a size that fits, and BuildMesh draws the result. The
 * lines in the layout are those of the latest Break, so whoever reads them breaks first. A change
 * to the text or its style has to go through OnFieldsChanged, or the old shaping stays in use. The
 * text is set directly or follows a localized one, with a subscription held only while the label
 * is active and enabled.
 */
#include "engine/ui/Label.h"

#include "base/PerRun.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/render/Atlas.h"

namespace Engine {

namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
// Each step halves the range, so seven leave 1/128 of it: between 20 and 40, about 0.16.
constexpr int ShrinkSteps = 7;
/// Of the text's own colour, over selected characters.
constexpr float SelectionAlpha = 0.3f;

struct ParsedCharacters : std::vector<StyledCharacter> {};

} // namespace

void Label::Describe(TypeBuilder<Label>& type) {
    type.Base<Graphic>();
    type.Field("Text", &Label::_text);
    type.Field("Key", &Label::_key);
    type.Field("Size", &Label::_size);
    type.Field("MinSize", &Label::_minSize);
    type.Field("Align", &Label::_alignment);
    type.Field("Justify", &Label::_justify);
    type.Field("Wrap", &Label::_wrap);
    type.Field("Plain", &Label::_plain);
    type.Field("Bold", &Label::_bold);
    type.Field("LineSpacing", &Label::_lineSpacing);
    type.Field("Outline", &Label::_outline);
    type.Field("OutlineColor", &Label::_outlineColor);
    type.Field("Shadow", &Label::_shadow);
    type.Field("ShadowColor", &Label::_shadowColor);
}

void Label::SetText(std::string_view text) {
    // Comes first, and even for an equal text, so that a later change of locale cannot overwrite
    // what was set here.
    Follow({});
    if (text != _text)
        Show(std::string(text));
}

void Label::SetLocalizedText(const LocalizedString& text) {
    Follow(text);
    Show(text ? text.Text() : "");
}

void Label::Follow(const LocalizedString& text) {
    // The old key must be unsubscribed before it is replaced. An inactive label skips both steps,
    // because OnEnable subscribes to whatever key is there by then.
    if (_key && IsActiveAndEnabled())
        _key.Unsubscribe({this, &Label::Show});
    _key = text;
    if (_key && IsActiveAndEnabled())
        _key.Subscribe({this, &Label::Show});
}

void Label::Show(const std::string& text) {
    // An equal text costs no new shaping or layout.
    if (text != _text) {
        _text = text;
        OnFieldsChanged();
    }
}

void Label::SetFontSize(float size) {
    // The layout is measured in multiples of the font size, so the shaping stays valid and only
    // the content's size changes.
    _size = size;
    MarkContentDirty();
}

void Label::SetMinFontSize(float size) {
    // The least size matters to Fit alone and not to the content's size, so the mesh is enough.
    _minSize = size;
    MarkMeshDirty();
}

void Label::SetAlignment(Alignment alignment, bool justify) {
    _alignment = alignment;
    _justify = justify;
    MarkMeshDirty();
}

void Label::SetPlain(bool plain) {
    _plain = plain;
    OnFieldsChanged();
}

void Label::SetCaret(std::optional<size_t> index) {
    if (std::exchange(_caret, index) != index)
        MarkMeshDirty();
}

void Label::SetSelection(std::optional<std::pair<size_t, size_t>> range) {
    if (std::exchange(_selection, range) != range)
        MarkMeshDirty();
}

size_t Label::CaretNearest(Vec2 screenPoint) {
    // Goes through Fit so that the point is compared with the text at the size and in the lines
    // that are drawn.
    return Fit().NearestCaret(GetRectTransform().ScreenToLocal(screenPoint));
}

float Label::ContentWidth() {
    Shaped().Break(Unbounded);
    return _layout.Size().x * _size;
}

float Label::ContentHeight(float width) {
    // A width of 400 at size 40 breaks lines at 10. Without wrapping or a positive width, the
    // width sets no limit.
    Shaped().Break(_wrap && width > 0 ? width / _size : Unbounded);
    return _layout.Size().y * _size;
}

Rect Label::PaintedArea() {
    return _size > 0 && !_text.empty() ? Fit().LetterBox() : Rect{GetRectTransform().LocalRect().Center(), Vec2(0)};
}

int Label::LineCount() {
    return _size > 0 && !_text.empty() ? static_cast<int>(Fit().Layout.Lines().size()) : 0;
}

void Label::OnFieldsChanged() {
    _isShaped = false;
    MarkContentDirty();
}

void Label::OnEnable() {
    Graphic::OnEnable();
    if (_key)
        _key.Subscribe({this, &Label::Show});
}

void Label::OnDisable() {
    Graphic::OnDisable();
    if (_key)
        _key.Unsubscribe({this, &Label::Show});
}

TextLayout& Label::Shaped() {
    if (!std::exchange(_isShaped, true)) {
        // The buffer is reached by its type and may still hold the characters of an earlier call,
        // so it is emptied first.
        std::vector<StyledCharacter>& characters = PerRun<ParsedCharacters>();
        characters.clear();
        (_plain ? ParsePlainText : ParseRichText)(_text, {.Bold = _bold}, characters);
        _layout.Shape(PerRun<Font>(), characters, _lineSpacing);
    }
    return _layout;
}

PlacedText Label::Fit() {
    const Rect box = GetRectTransform().LocalRect();
    // A side of 0 or less sets no limit, rather than shrinking the text to nothing.
    const Vec2 room(box.Size.x > 0 ? box.Size.x : Unbounded, box.Size.y > 0 ? box.Size.y : Unbounded);
    const auto fitsAt = [&](float size) {
        // Fits judges the lines that Break has just made, so Break runs first.
        return Shaped().Break(_wrap ? room.x / size : Unbounded) && _layout.Fits(room / size);
    };

    float size = _size;
    if (!fitsAt(size)) {
        float tooLarge = size;
        // A least size above the font size is capped, so fitting never enlarges the text.
        size = std::min(_minSize.value_or(size / 2), size);
        for (int step = 0; step < ShrinkSteps; ++step) {
            // `tooLarge` is always a size that failed. From 40 with a least size of 20, the first
            // try is 30, then 35 if that fits or 25 if not.
            const float middle = (size + tooLarge) / 2;
            (fitsAt(middle) ? size : tooLarge) = middle;
        }
        // The last size tried may not be the one chosen, so this breaks the lines again. It fails
        // only if even the least size is too large.
        if (!fitsAt(size))
            _layout.Truncate(room / size);
    }
    return {_layout, box, size, _alignment, _justify};
}

void Label::BuildMesh(UiMesh& mesh) {
    if (_size <= 0)
        return;
    const PlacedText text = Fit();
    text.AddGlyphs(mesh, {GetColor(), _outline, _outlineColor, _shadow, _shadowColor.value_or(_outlineColor)});
    if (!_caret && !_selection)
        return;
    const AtlasRegion white = Atlas::Shared().White();
    mesh.UseTexture(white.Page);
    if (_selection) {
        const Rect first = text.CaretAt(_selection->first);
        const Rect end = text.CaretAt(_selection->second);
        // Foot and top come from the first caret and only the right edge from the second, which is
        // why a selection has to stay on one line.
        const Rect lit = Rect::FromMinMax(first.Min, Vec2(end.Max().x, first.Max().y));
        mesh.AddQuad(lit, white.Uv, GetColor().WithAlpha(SelectionAlpha));
    }
    if (_caret)
        mesh.AddQuad(text.CaretAt(*_caret), white.Uv, GetColor());
}

} // namespace Engine
