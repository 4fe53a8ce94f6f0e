#pragma once

#include "board/binding/Variable.h"

// Components that show or hide a scene object from variables, without a board.
namespace HVUtils::Binding::inline Components {

/// Shows its own object while a comparison holds. It goes on listening while the object is hidden.
class ActivateCompareInt final : public Component {
public:
    NAMED_MEMBER_ENUM(Comparison, Equals, NotEquals, Greater, GreaterOrEquals, Less, LessOrEquals, InRangeInclude,
                      InRangeExclude);

    struct RangeValue {
        static void Describe(TypeBuilder<RangeValue>& type);

        int MinValue = 0;
        int MaxValue = 0;
    };

    static void Describe(TypeBuilder<ActivateCompareInt>& type);

    Reference<int> Value1;
    Comparison Is = Comparison::Equals;
    Reference<int> Value2;
    /// Takes the place of `Value2` in the two range comparisons.
    RangeValue Value3;

private:
    void Start() override;

    void ValueChanged(int) { Test(); }
    void Test() { GetGameObject().SetActive(Compare(Value1, Value2)); }
    bool Compare(int a, int b) const;
};

/// Shows or hides a target, or else its own object, from a variable, for as long as it is enabled.
template <class T>
class ActivateObjectIf : public Component {
public:
    static void Describe(TypeBuilder<ActivateObjectIf>& type) {
        type.Field("Variable", &ActivateObjectIf::Variable).Required();
        type.Field("TargetObject", &ActivateObjectIf::TargetObject);
    }

    Handle<Binding::Variable<T>> Variable;
    Handle<GameObject> TargetObject;

private:
    virtual bool IsShownFor(const T& value) const = 0;

    void OnEnable() override {
        Variable->ValueChanged.Subscribe({this, &ActivateObjectIf::VariableValueChanged});
        VariableValueChanged(Variable->Value());
    }

    void OnDisable() override { Variable->ValueChanged.Unsubscribe({this, &ActivateObjectIf::VariableValueChanged}); }

    void VariableValueChanged(const T& value) {
        (TargetObject ? *TargetObject : GetGameObject()).SetActive(IsShownFor(value));
    }
};

class ActivateObjectIfBoolToggled final : public ActivateObjectIf<bool> {
    bool IsShownFor(const bool& value) const override { return value; }
};

class ActivateObjectIfValidString final : public ActivateObjectIf<std::optional<std::string>> {
    bool IsShownFor(const std::optional<std::string>& text) const override { return text && !text->empty(); }
};

} // namespace HVUtils::Binding::inline Components
