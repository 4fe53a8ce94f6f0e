#pragma once

#include "base/OrderedMap.h"
#include "board/Node.h"

#include <deque>

namespace HVUtils::Board::inline Nodes::inline Logic {

/// Passes a value while a condition holds. The two may come in different scopes, one within the other; the value then
/// goes out in the deeper one.
class ConditionNode final : public Node {
public:
    static constexpr int ConditionPort = 0, ValuePort = 1;

    static void Describe(TypeBuilder<ConditionNode>& type);

    void Initialize() override;
    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Scope& scope, int port) override;

    Board::Output Output;

private:
    struct OutputClosure {
        Scope ConditionScope;
        Scope ValueScope;
        Scope ActivationScope;
    };

    /// The condition's or the value's side of a closure.
    using Side = Scope OutputClosure::*;

    void OnConditionPortActivated(const Scope& conditionScope);
    void OnValuePortActivated(const Scope& valueScope, const Value& valueArg);
    void ScheduleMaybeActivateOutput(const Scope& conditionScope, const Scope& valueScope);
    void ExecScheduledActivations();
    void ActivateOutputs(std::deque<OutputClosure>& waiting, Side deeper);
    void DeactivateOutputsWith(Side side, const Scope& scope);

    List<Scope> _activeConditionsScopes;
    OrderedMap<Scope, Value> _activeValues;
    List<OutputClosure> _outputActivations;
    // Pairings wait here, because emitting one may re-enter the node.
    std::deque<OutputClosure> _maybeActivateUsingValueScope;
    std::deque<OutputClosure> _maybeActivateUsingConditionScope;
};

} // namespace HVUtils::Board::inline Nodes::inline Logic
