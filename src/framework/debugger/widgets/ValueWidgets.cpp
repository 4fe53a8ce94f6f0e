/*
 * Implements the widgets that show one value as text, a texture, a button or custom drawing, and
 * picks the default widget for a type. The text and texture widgets draw what SetValue last
 * stored. Button actions and custom drawing run through a log guard.
 */
#include "framework/debugger/widgets/ValueWidgets.h"

#include "base/Log.h"
#include "engine/render/Texture.h"
#include "framework/debugger/Style.h"

namespace Gui = Engine::Gui;

namespace HVUtils::Debugger::Widgets {
namespace {

constexpr float CharacterWidth = 10;
constexpr float MinTextWidth = 200;

int CountCharacters(std::string_view utf8) {
    // Skips UTF-8 continuation bytes, which have the form 10xxxxxx: an accented letter stored in
    // two bytes counts once.
    return static_cast<int>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

Engine::GuiStyle WrappingStyle(const Style& style) {
    // Works on a copy, so the shared label style keeps its own wrapping.
    Engine::GuiStyle wrapping = style.LabelStyle;
    wrapping.WordWrap = true;
    return wrapping;
}

} // namespace

void ActionWidget::SetValue(const Value& value) {
    // A value that holds no callback leaves the action empty.
    _action = value.TryGet<Callback<>>().value_or(nullptr);
}

Vec2 ActionWidget::GetSize(const Style& style) const {
    return {style.HeaderColumn, style.LineHeight};
}

void ActionWidget::Draw(const Rect& rect, const Style&) {
    if (Gui::Button(rect, _caption))
        DoAction();
}

void ActionWidget::DoAction() {
    // Runs a copy of the callback, so an action that sets a new one on this widget does not
    // replace the function while it runs.
    Log::Guard(nullptr, Callback(_action));
}

void StringWidget::SetValue(const Value& value) {
    _value = value.HasValue() ? std::optional(value.ToString()) : std::nullopt;
}

Vec2 StringWidget::GetSize(const Style& style) const {
    if (!_value)
        return {0, 0};
    // Estimates the width without measuring: 12 characters would need 120 and get the minimum of
    // 200, while 30 get 300.
    return {std::max(static_cast<float>(CountCharacters(*_value)) * CharacterWidth, MinTextWidth), style.LineHeight};
}

float StringWidget::GetHeightAt(float width, const Style& style) const {
    return _value ? std::max(style.LineHeight, Gui::Measure(*_value, WrappingStyle(style), width).y) : 0;
}

void StringWidget::Draw(const Rect& rect, const Style& style) {
    if (_value)
        Gui::Label(rect, *_value, WrappingStyle(style));
}

void TextureWidget::SetValue(const Value& value) {
    _value = value.TryGet<Handle<Engine::Texture>>().value_or(nullptr);
}

void TextureWidget::Draw(const Rect& rect, const Style&) {
    Gui::DrawTexture(rect, _value);
}

void CustomUIWidget::Draw(const Rect& rect, const Style& style) {
    if (_drawAction)
        Log::Guard(nullptr, [&] { _drawAction(rect); });
    else
        Gui::Label(rect, "Missing DRAW function!", style.LabelStyle);
}

} // namespace HVUtils::Debugger::Widgets

namespace HVUtils::Debugger {

Ref<Widgets::IValueWidget> GetDefaultWidget(const std::type_info& type) {
    // Only these exact types count as numeric; others, such as unsigned or std::int64_t, are shown
    // as text.
    if (type == typeid(int) || type == typeid(float) || type == typeid(double))
        return MakeRef<Widgets::NumericWidget>();
    return MakeRef<Widgets::StringWidget>();
}

} // namespace HVUtils::Debugger
