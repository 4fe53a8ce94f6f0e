#pragma once

#include "board/Node.h"

// The shapes that most nodes have.
namespace HVUtils::Board {

/// A node without inputs: services, messages or code drive its outputs. Data cannot wire anything into it.
class SourceNode : public Node {
public:
    void OnPortActivated(const Scope&, int, const Value&) final {}
    void OnPortDeactivated(const Scope&, int) final {}
    int ConnectPort(const std::string& name, const DataLocation& wire) final;
};

/// A node that acts when it is activated, and has nothing to take back.
class ActionNode : public Node {
public:
    void OnPortDeactivated(const Scope&, int) final {}
};

/// What a node does with a value of the wrong type, or with none.
enum class Mismatch {
    Throw, ///< A `CastError`; an absent value passes as an empty `Ref` or `Handle`.
    Ignore,
    Warn,
};

void WarnOfArgType(const Node& node);

/// A node with one typed input, which it spreads over its outputs or acts on. Deactivating the input deactivates every
/// described output in that scope.
template <class T, Mismatch OnMismatch = Mismatch::Throw>
class ValueNode : public Node {
public:
    void OnPortActivated(const Scope& scope, int, const Value& arg) override {
        if constexpr (IsRef<T>) // Copying it would cost more than the whole activation.
            if (const T* exact = arg.Stored<T>())
                return OnValue(scope, *exact);

        if constexpr (OnMismatch == Mismatch::Throw)
            OnValue(scope, arg.Get<T>());
        else if (const std::optional<T> value = arg.TryGet<T>())
            OnValue(scope, *value);
        else if constexpr (OnMismatch == Mismatch::Warn)
            WarnOfArgType(*this);
    }

    void OnPortDeactivated(const Scope& scope, int) override { DeactivateOutputs(scope); }

protected:
    virtual void OnValue(const Scope& scope, const T& value) = 0;
};

/// Text that may be absent, which a board tells apart from empty text.
using OptionalText = std::optional<std::string>;

/// As `Value::Get`, but an `OptionalText` may be absent.
template <class T>
T ArgAs(const Value& arg) {
    if constexpr (std::is_same_v<T, OptionalText>)
        return arg.HasValue() ? T(arg.Get<std::string>()) : T();
    else
        return arg.Get<T>();
}

/// Text, which is empty for the absent value. Anything else is a `CastError`.
inline std::string TextOf(const Value& arg) {
    return ArgAs<OptionalText>(arg).value_or("");
}

/// An int or a float, as a float.
std::optional<float> TryGetNumber(const Value& arg);

inline namespace Nodes {

template <class TIn, class TOut>
class BaseTransformNode : public ValueNode<TIn> {
public:
    static void Describe(TypeBuilder<BaseTransformNode>& type) { type.Field("Output", &BaseTransformNode::Output); }

    Board::Output Output;

protected:
    virtual TOut Transform(const TIn& value) = 0;

private:
    void OnValue(const Scope& scope, const TIn& value) final { Output.Activate(scope, Transform(value)); }
};

inline namespace Data {

/// Publishes one value from data, globally, at start-up.
template <class T>
class BaseConstantNode : public SourceNode {
public:
    static void Describe(TypeBuilder<BaseConstantNode>& type) {
        type.Field("Value", &BaseConstantNode::Value);
        type.Field("ValueOutput", &BaseConstantNode::ValueOutput);
        type.Method("UpdateValue", &BaseConstantNode::UpdateValue);
    }

    void PostInitialize() override { Reactivate(); }
    void UpdateValue() { Reactivate(); }

    T Value{};
    Output ValueOutput;

protected:
    void Reactivate() { ValueOutput.ActivateGlobal(Value); }
};

} // namespace Data
} // namespace Nodes
} // namespace HVUtils::Board
