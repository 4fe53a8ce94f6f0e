#pragma once

#include "engine/text/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextMesh.h"

namespace Engine {

/// Rich text (see RichText.h). What does not fit its rectangle shrinks, down to a least size, and then ends in "…".
/// Text from outside goes into a plain label, or through `EscapeRichText`.
class Label final : public Graphic {
public:
    static void Describe(TypeBuilder<Label>& type);

    Label() { SetRaycastTarget(false); }

    const std::string& Text() const { return _text; }
    /// Also ends the following of a localized text.
    void SetText(std::string_view text);

    const LocalizedString& LocalizedText() const { return _key; }
    /// Shows the text, and follows the locale and the text's variables.
    void SetLocalizedText(const LocalizedString& text);

    float FontSize() const { return _size; }
    void SetFontSize(float size);
    void SetMinFontSize(float size);
    void SetAlignment(Alignment alignment, bool justify = false);
    /// A plain label shows tags as they are.
    void SetPlain(bool plain);

    /// Shows a bar before the character of that index.
    void SetCaret(std::optional<size_t> index);
    size_t CaretNearest(Vec2 screenPoint);
    /// Lights the characters from `first` up to `end`, on one line.
    void SetSelection(std::optional<std::pair<size_t, size_t>> range);

    float ContentWidth() override;
    float ContentHeight(float width) override;
    /// From the left of its widest line to the right, and from the foot of its letters to the top of its capitals.
    Rect PaintedArea() override;
    /// The lines that it is broken into as it stands, none when it is empty.
    int LineCount();

    void OnFieldsChanged() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void BuildMesh(UiMesh& mesh) override;

    void Show(const std::string& text);
    void Follow(const LocalizedString& text);
    TextLayout& Shaped();
    PlacedText Fit();

    std::string _text;
    LocalizedString _key;
    float _size = 40;
    /// Half the size unless given.
    std::optional<float> _minSize;
    Alignment _alignment;
    bool _justify = false;
    bool _wrap = true;
    bool _plain = false;
    bool _bold = false;
    float _lineSpacing = 1;
    float _outline = 0;
    Color _outlineColor = Color::Black;
    Vec2 _shadow{};
    /// That of the outline unless given.
    std::optional<Color> _shadowColor;

    TextLayout _layout;
    bool _isShaped = false;
    std::optional<size_t> _caret;
    std::optional<std::pair<size_t, size_t>> _selection;
};

} // namespace Engine
