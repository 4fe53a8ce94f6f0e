#pragma once

#include "base/NumberFormat.h"
#include "board/binding/Variable.h"
#include "engine/ui/Label.h"

// Components that join a label or a button to a variable, without a board.
namespace HVUtils::Binding::inline Components {

/// Writes a value into its object's label for as long as it is enabled.
template <class T>
class UITextFromVariable : public Component {
public:
    static void Describe(TypeBuilder<UITextFromVariable>& type) { type.Field("Value", &UITextFromVariable::Value); }

    Reference<T> Value;

private:
    virtual std::string TextOf(const T& value) const { return ToText(value); }

    void Awake() override { _text = GetComponent<Engine::Label>(); }

    void OnEnable() override {
        SetText(Value);
        Value.Subscribe({this, &UITextFromVariable::SetText});
    }

    void OnDisable() override { Value.Unsubscribe({this, &UITextFromVariable::SetText}); }

    /// Asks the reference, which may prefer its constant to the variable's new value.
    void SetText(const T&) { _text->SetText(TextOf(Value)); }

    Handle<Engine::Label> _text;
};

template <class T>
class UITextFromNumberVariable : public UITextFromVariable<T> {
public:
    static void Describe(TypeBuilder<UITextFromNumberVariable>& type) {
        type.template Base<UITextFromVariable<T>>();
        type.Field("Format", &UITextFromNumberVariable::Format);
    }

    /// See base/NumberFormat.h.
    std::string Format;

private:
    std::string TextOf(const T& value) const override { return FormatNumber(value, Format); }
};

class UITextFromFloatVariable final : public UITextFromNumberVariable<float> {};
class UITextFromIntVariable final : public UITextFromNumberVariable<int> {};
class UITextFromStringVariable final : public UITextFromVariable<std::optional<std::string>> {};

/// Flips a variable on each click of its object's `Button`.
class UIToggleBoolOnClick final : public Component {
public:
    static void Describe(TypeBuilder<UIToggleBoolOnClick>& type);

    void Toggle() { Variable->SetValue(!Variable->Value()); }

    Handle<BoolVariable> Variable;

private:
    void Start() override;
};

} // namespace HVUtils::Binding::inline Components
