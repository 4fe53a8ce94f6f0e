#pragma once

#include "base/Callback.h"
#include "framework/debugger/widgets/IWidget.h"

namespace Engine {
class Texture;
}

namespace HVUtils::Debugger::Widgets {

class ActionWidget final : public IValueWidget, public IActionWidget {
public:
    static constexpr std::string_view DefaultCaption = "<Click or F5>";

    ActionWidget(Callback<> action, std::string_view caption) : _caption(caption), _action(std::move(action)) {}

    void SetAction(Callback<> action) { _action = std::move(action); }
    void SetValue(const Value& value) override;
    Vec2 GetSize(const Style& style) const override;
    void Draw(const Rect& rect, const Style& style) override;

    /// What the action throws is logged, so that the rest of the menu is still drawn.
    void DoAction() override;

private:
    std::string _caption;
    Callback<> _action;
};

class StringWidget : public IValueWidget {
public:
    StringWidget() = default;
    explicit StringWidget(const Value& value) { StringWidget::SetValue(value); }

    const std::optional<std::string>& Text() const { return _value; }
    void SetText(std::optional<std::string_view> text) { _value = text; }
    void SetValue(const Value& value) override;
    Vec2 GetSize(const Style& style) const override;
    float GetHeightAt(float width, const Style& style) const override;
    void Draw(const Rect& rect, const Style& style) override;

private:
    std::optional<std::string> _value;
};

/// A number is written with a point whatever the device's language, as all text is.
class NumericWidget final : public StringWidget {
public:
    using StringWidget::StringWidget;
};

class TextureWidget final : public IValueWidget {
public:
    static constexpr float DefaultWidth = 256;
    static constexpr float DefaultHeight = 256;

    explicit TextureWidget(Handle<Engine::Texture> value = {}, float width = DefaultWidth, float height = DefaultHeight)
        : _size(width, height), _value(value) {}

    void SetValue(const Value& value) override;
    Vec2 GetSize(const Style&) const override { return _size; }
    float GetHeightAt(float width, const Style&) const override { return _size.y * width / _size.x; }
    void Draw(const Rect& rect, const Style& style) override;

private:
    Vec2 _size;
    Handle<Engine::Texture> _value;
};

class CustomUIWidget final : public IWidget {
public:
    CustomUIWidget(Vec2 size, Callback<Rect> drawAction) : _drawAction(std::move(drawAction)), _size(size) {}

    Vec2 GetSize(const Style&) const override { return _size; }
    void Draw(const Rect& rect, const Style& style) override;

private:
    Callback<Rect> _drawAction;
    Vec2 _size;
};

} // namespace HVUtils::Debugger::Widgets

namespace HVUtils::Debugger {

/// A new widget for values of a type.
Ref<Widgets::IValueWidget> GetDefaultWidget(const std::type_info& type);

} // namespace HVUtils::Debugger
