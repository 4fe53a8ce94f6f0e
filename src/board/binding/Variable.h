#pragma once

#include "engine/Core.h"

namespace HVUtils::AssetReset {

/// An asset that can go back to how it was loaded, without telling anyone.
class IResetOnExitPlayMode {
public:
    virtual ~IResetOnExitPlayMode() = default;
    virtual void ResetOnExitPlayMode() = 0;
};

} // namespace HVUtils::AssetReset

namespace HVUtils::Binding {

template <class T = void>
class Variable;

template <class T>
struct Reference;

/// A variable of any type.
template <>
class Variable<void> : public Asset {
public:
    virtual void Reset() = 0;
};

/// An asset that holds one value and announces every assignment, also of an unchanged value.
template <class T>
class Variable : public Variable<>, public AssetReset::IResetOnExitPlayMode {
public:
    static void Describe(TypeBuilder<Variable>& type) {
        type.Field("DeveloperDescription", &Variable::DeveloperDescription);
        type.Field("InitialValue", &Variable::InitialValue);
        type.Method("SetValue", static_cast<void (Variable::*)(T)>(&Variable::SetValue));
        type.Method("Reset", &Variable::Reset);
    }

    const T& Value() const { return _value; }

    void SetValue(T value) {
        _value = value;
        ValueChanged.Raise(value);
    }

    void SetValue(const Variable& other) { SetValue(other.Value()); }
    void SetValue(const Reference<T>& reference) { SetValue(reference.Value()); }

    void Reset() override { SetValue(InitialValue); }
    void ResetOnExitPlayMode() override { _value = InitialValue; }
    void OnLoaded() override { ResetOnExitPlayMode(); }

    std::string ToString() const override { return Format("({0}) {1}", Type().Name, _value); }

    std::string DeveloperDescription;
    T InitialValue{};
    Event<T> ValueChanged;

private:
    T _value{};
};

class BoolVariable final : public Variable<bool> {};
class FloatVariable final : public Variable<float> {};
class IntVariable final : public Variable<int> {};
/// Its text may be absent.
class StringVariable final : public Variable<std::optional<std::string>> {};

/// A constant or a variable. Data gives the constant as it is, or `{ Variable: name }`.
template <class T>
struct Reference {
    Reference() = default;
    explicit Reference(T constantValue) : UseConstant(true), ConstantValue(std::move(constantValue)) {}
    explicit Reference(const Handle<Binding::Variable<T>>& variable) : Variable(variable) {}

    static Reference FromConstant(T value) { return Reference(std::move(value)); }
    static Reference FromVariable(const Handle<Binding::Variable<T>>& variable) { return Reference(variable); }

    static void Describe(TypeBuilder<Reference>& type) {
        type.Field("UseConstant", &Reference::UseConstant);
        type.Field("ConstantValue", &Reference::ConstantValue);
        type.Field("Variable", &Reference::Variable);
    }

    void ReadData(const DataNode& node, DataReader& reader) {
        if (node.IsMap())
            reader.ReadFields(this, TypeOf<Reference>(), node);
        else
            *this = FromConstant(ReadAs<T>(node, reader));
    }

    const T& Value() const { return UseConstant || !Variable ? ConstantValue : Variable->Value(); }
    operator const T&() const { return Value(); }

    /// Hears of the variable's changes, whatever `UseConstant` says.
    void Subscribe(const Callback<T>& callback) const {
        if (Variable)
            Variable->ValueChanged.Subscribe(callback);
    }

    void Unsubscribe(const Callback<T>& callback) const {
        if (Variable)
            Variable->ValueChanged.Unsubscribe(callback);
    }

    bool UseConstant = false;
    T ConstantValue{};
    Handle<Binding::Variable<T>> Variable;
};

} // namespace HVUtils::Binding
