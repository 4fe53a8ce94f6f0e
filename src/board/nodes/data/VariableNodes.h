#pragma once

#include "board/NodeBases.h"
#include "board/binding/Variable.h"

namespace HVUtils::Board::inline Nodes::inline Data::inline Variables {

/// Publishes a variable globally: at start-up if it has a value, and on every assignment. It never goes off.
template <class T>
class BaseVariableGetterNode : public SourceNode {
public:
    static void Describe(TypeBuilder<BaseVariableGetterNode>& type) {
        type.Field("Value", &BaseVariableGetterNode::Value);
        type.Field("Variable", &BaseVariableGetterNode::Variable).Required();
    }

    void PostInitialize() override {
        Variable->ValueChanged.Resubscribe({this, &BaseVariableGetterNode::OnValueChanged});
        if (const ::Value current = Variable->Value(); current.HasValue())
            Value.ActivateGlobal(current);
    }

    Output Value;
    Handle<Binding::Variable<T>> Variable;

private:
    void OnValueChanged(const T& value) { Value.ActivateGlobal(value); }
};

/// Writes its input to a variable, and the type's default when the input goes off.
template <class T>
class BaseVariableSetterNode : public Node {
public:
    static void Describe(TypeBuilder<BaseVariableSetterNode>& type) {
        type.Field("Variable", &BaseVariableSetterNode::Variable).Required();
    }

    void OnPortActivated(const Scope&, int, const Value& arg) override { Variable->SetValue(ArgAs<T>(arg)); }
    void OnPortDeactivated(const Scope&, int) override { Variable->SetValue(T{}); }

    Handle<Binding::Variable<T>> Variable;
};

class IntVariableGetterNode final : public BaseVariableGetterNode<int> {
public:
    static void Describe(TypeBuilder<IntVariableGetterNode>& type);
};

class StringVariableGetterNode final : public BaseVariableGetterNode<OptionalText> {
public:
    static void Describe(TypeBuilder<StringVariableGetterNode>& type);
};

class IntVariableSetterNode final : public BaseVariableSetterNode<int> {
public:
    static void Describe(TypeBuilder<IntVariableSetterNode>& type);
};

class StringVariableSetterNode final : public BaseVariableSetterNode<OptionalText> {
public:
    static void Describe(TypeBuilder<StringVariableSetterNode>& type);
};

/// The variable is true while the input is active.
class BoolVariableSetterNode final : public BaseVariableSetterNode<bool> {
public:
    static void Describe(TypeBuilder<BoolVariableSetterNode>& type);

    void OnPortActivated(const Scope&, int, const Value&) override { Variable->SetValue(true); }
};

/// On globally while the variable is true.
class BoolVariableGetterNode final : public SourceNode {
public:
    static void Describe(TypeBuilder<BoolVariableGetterNode>& type);

    void PostInitialize() override;

    Output Value;
    Handle<Binding::Variable<bool>> Variable;

private:
    /// An earlier listener may have assigned again, so the variable is asked.
    void OnValueChanged(bool) { Value.SetActive(Scope::Global, Variable->Value()); }
};

class BoolVariableToggleNode final : public ActionNode {
public:
    static void Describe(TypeBuilder<BoolVariableToggleNode>& type);

    void OnPortActivated(const Scope&, int, const Value&) override { Variable->SetValue(!Variable->Value()); }

    Handle<Binding::Variable<bool>> Variable;
};

} // namespace HVUtils::Board::inline Nodes::inline Data::inline Variables
