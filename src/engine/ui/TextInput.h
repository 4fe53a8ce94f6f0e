#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class Label;

/// A field to type one line into. A press on it takes the keyboard; Return, Escape or a press elsewhere gives it back.
/// Ctrl+A selects the whole text, and what is typed next takes its place.
class TextInput final : public Control, public IPointerDownHandler {
public:
    static void Describe(TypeBuilder<TextInput>& type);

    const std::string& Text() const { return _text; }
    /// Takes the text as it is, whatever its length and characters: only what is typed or pasted is filtered.
    void SetText(const std::string& text);

    bool IsFocused() const { return _focused; }
    void Focus();
    void Unfocus();

    void OnPointerDown(const PointerEvent& event) override;

    /// Raised by typing and by `SetText` alike.
    DataEvent<std::string> ValueChanged;
    /// Return was pressed.
    DataEvent<std::string> Submitted;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ReadKeys();
    /// Puts typed or pasted text in place of a range, without control characters, characters that the font cannot
    /// draw, and what is beyond the greatest length.
    void Replace(size_t begin, size_t end, std::string_view inserted);
    void Change(const std::string& text, size_t caret);
    /// Replaces the selection, or puts the text at the caret.
    void Insert(std::string_view inserted);
    void SelectAll();
    void MoveCaret(size_t caret);
    void ShowText();

    std::string _text;
    /// In characters.
    int _maxLength = 100;
    bool _focusOnEnable = false;
    Handle<Label> _label;
    /// Shown while the text is empty.
    Handle<GameObject> _placeholder;

    bool _focused = false;
    size_t _caret = 0;
    /// The other end of the selection, which runs to the caret.
    std::optional<size_t> _anchor;
    float _caretMovedAt = 0;
};

} // namespace Engine
