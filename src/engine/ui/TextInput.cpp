#include "engine/ui/TextInput.h"

#include "engine/Core.h"
#include "engine/input/Input.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"

namespace Engine {

namespace {

constexpr float BlinkPeriod = 1;
/// The field does not scroll: a long text shrinks instead.
constexpr float SmallestFontSize = 8;

struct KeyboardFocus {
    Handle<TextInput> Holder;
};

} // namespace

void TextInput::Describe(TypeBuilder<TextInput>& type) {
    type.Base<Control>();
    type.Field("Text", &TextInput::_text);
    type.Field("MaxLength", &TextInput::_maxLength);
    type.Field("FocusOnEnable", &TextInput::_focusOnEnable);
    type.Field("Label", &TextInput::_label).Required();
    type.Field("Placeholder", &TextInput::_placeholder);
    type.Field("ValueChanged", &TextInput::ValueChanged);
    type.Field("Submitted", &TextInput::Submitted);
    type.Method("SetText", &TextInput::SetText);
}

void TextInput::SetText(const std::string& text) {
    // What the game puts in a field, such as a name kept elsewhere, goes back unchanged unless the player edits it.
    Change(text, std::u32string::npos);
}

void TextInput::Focus() {
    if (_focused || !AcceptsInput())
        return;
    if (const Handle<TextInput> previous = std::exchange(PerRun<KeyboardFocus>().Holder, this); previous)
        previous->Unfocus();
    _focused = true;
    Input::SetTextEntry(true);
    MoveCaret(std::u32string::npos);
}

void TextInput::Unfocus() {
    if (!std::exchange(_focused, false))
        return;
    Input::SetTextEntry(false);
    _anchor.reset();
    if (_label) {
        _label->SetCaret(std::nullopt);
        _label->SetSelection(std::nullopt);
    }
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    Focus();
    MoveCaret(_label->CaretNearest(event.Position));
}

void TextInput::OnEnable() {
    Control::OnEnable();
    _label->SetPlain(true);
    _label->SetMinFontSize(SmallestFontSize);
    ShowText();
    if (_focusOnEnable)
        Focus();
}

void TextInput::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void TextInput::Update() {
    if (!_focused)
        return;
    ReadKeys();

    const std::optional<Vec2> press = Input::Press();
    const bool pressedElsewhere = press && !GetRectTransform().ContainsScreenPoint(*press);
    const bool submitted = Input::KeyDown(Key::Return);
    if (submitted || pressedElsewhere || Input::KeyDown(Key::Escape) || !AcceptsInput())
        Unfocus();
    if (submitted)
        Submitted.Raise(std::string(_text));
    if (_focused) {
        const bool lit = Math::Repeat(Time::UnscaledNow() - _caretMovedAt, BlinkPeriod) < BlinkPeriod / 2;
        _label->SetCaret(lit ? std::optional(_caret) : std::nullopt);
    }
}

void TextInput::ReadKeys() {
    if (Input::Shortcut(Key::A))
        SelectAll();
    if (!Input::Text().empty())
        Insert(Input::Text());
    for (const Key key : Input::KeysTyped()) {
        const bool isSelected = _anchor && *_anchor != _caret;
        const size_t first = std::min(_anchor.value_or(_caret), _caret);
        const size_t last = std::max(_anchor.value_or(_caret), _caret);
        if ((key == Key::Backspace || key == Key::Delete) && isSelected)
            Insert("");
        else if (key == Key::Backspace && _caret > 0)
            Replace(_caret - 1, _caret, "");
        else if (key == Key::Delete)
            Replace(_caret, _caret + 1, "");
        else if (key == Key::LeftArrow)
            MoveCaret(isSelected ? first : first - (first > 0));
        else if (key == Key::RightArrow)
            MoveCaret(isSelected ? last : last + 1);
        else if (key == Key::Home)
            MoveCaret(0);
        else if (key == Key::End)
            MoveCaret(std::u32string::npos);
    }
}

void TextInput::Insert(std::string_view inserted) {
    const size_t anchor = _anchor.value_or(_caret);
    Replace(std::min(anchor, _caret), std::max(anchor, _caret), inserted);
    MoveCaret(_caret);
}

void TextInput::SelectAll() {
    MoveCaret(std::u32string::npos);
    _anchor = 0;
    _label->SetSelection(std::pair<size_t, size_t>(0, _caret));
}

void TextInput::Replace(size_t begin, size_t end, std::string_view inserted) {
    std::u32string characters = DecodeUtf8(_text);
    characters.erase(begin, end - begin);
    std::u32string added = DecodeUtf8(inserted);
    // What a player types is what others see: a character that the font cannot draw would reach them as a mere sign.
    std::erase_if(added, [](char32_t character) { return IsInvisible(character) || !PerRun<Font>().Draws(character); });
    added.resize(static_cast<size_t>(Math::Clamp(_maxLength - std::ssize(characters), {}, std::ssize(added))));
    Change(EncodeUtf8(characters.insert(begin, added)), begin + added.size());
}

void TextInput::Change(const std::string& text, size_t caret) {
    if (std::exchange(_text, text) == text)
        return;

    MoveCaret(caret);
    ShowText();
    ValueChanged.Raise(text);
}

void TextInput::MoveCaret(size_t caret) {
    _caret = std::min(caret, DecodeUtf8(_text).size());
    _caretMovedAt = Time::UnscaledNow();
    _anchor.reset();
    if (_label)
        _label->SetSelection(std::nullopt);
}

void TextInput::ShowText() {
    _label->SetText(_text);
    if (_placeholder)
        _placeholder->SetActive(_text.empty());
}

} // namespace Engine
