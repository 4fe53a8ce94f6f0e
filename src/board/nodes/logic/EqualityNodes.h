/*
 * Compares pairs of inputs and shows the outcome as an output that is on or off. The base class
 * gathers the arguments and drives `Result`, while a derived class supplies only the test.
 */
#pragma once

#include "board/CombinedInput.h"
#include "board/Node.h"

namespace HVUtils::Board::inline Nodes::inline Logic {

/// Compares two inputs by type and value, so the int 1 is not the float 1. `Result` is off while either is missing.
class BaseEqualityNode : public Node, IActivationHandler<Value, Value> {
public:
    static constexpr int APort = 0, BPort = 1;

    static void Describe(TypeBuilder<BaseEqualityNode>& type);

    void Initialize() override { _args.Clear(); }
    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Scope& scope, int port) override;

    Output Result;

private:
    virtual bool Check(const Value& a, const Value& b) const = 0;

    void OnActivated(const Scope& scope, const Value& a, const Value& b) override {
        // A failed test turns `Result` off, which looks the same downstream as a missing input.
        Result.SetActive(scope, Check(a, b));
    }
    void OnDeactivated(const Scope& scope) override { Result.Deactivate(scope); }

    // Takes the node itself as its handler, so its callbacks arrive in `OnActivated` and
    // `OnDeactivated`.
    CombinedInput<Value, Value> _args{*this};
};

class EqualsNode final : public BaseEqualityNode {
public:
    static void Describe(TypeBuilder<EqualsNode>& type);

private:
    bool Check(const Value& a, const Value& b) const override { return a == b; }
};

class NotEqualsNode final : public BaseEqualityNode {
public:
    static void Describe(TypeBuilder<NotEqualsNode>& type);

private:
    // Not the plain inverse of `EqualsNode`: while an input is missing, both are off.
    bool Check(const Value& a, const Value& b) const override { return a != b; }
};

} // namespace HVUtils::Board::inline Nodes::inline Logic
