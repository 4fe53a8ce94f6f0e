/*
 * Joins conditions and values that arrive separately, each in its own scope. An activation is
 * stored, paired with the active scopes of the other port and queued; draining the queues records
 * each pairing and emits it. A deactivation drops the queued and recorded pairings that used its
 * scope. `Output` may call back into the node, so the lists are brought up to date before each
 * emission and no reference into them is relied on afterwards.
 */
#include "board/nodes/logic/ConditionNode.h"

namespace HVUtils::Board {

void ConditionNode::Describe(TypeBuilder<ConditionNode>& type) {
    type.Display("И, Condition", Styles::Logic);
    type.Port("Condition", ConditionPort);
    type.Port("Value", ValuePort);
    type.Field("Output", &ConditionNode::Output);
}

void ConditionNode::Initialize() {
    _activeConditionsScopes.clear();
    _activeValues.clear();
    _outputActivations.clear();
    _maybeActivateUsingValueScope.clear();
    _maybeActivateUsingConditionScope.clear();
}

void ConditionNode::OnPortActivated(const Scope& scope, int port, const Value& arg) {
    if (port == ValuePort)
        OnValuePortActivated(scope, arg);
    else if (port == ConditionPort)
        OnConditionPortActivated(scope);
}

void ConditionNode::OnPortDeactivated(const Scope& scope, int port) {
    if (port == ValuePort && _activeValues.Remove(scope))
        DeactivateOutputsWith(&OutputClosure::ValueScope, scope);
    else if (port == ConditionPort && _activeConditionsScopes.Remove(scope))
        DeactivateOutputsWith(&OutputClosure::ConditionScope, scope);
}

void ConditionNode::OnConditionPortActivated(const Scope& conditionScope) {
    // A condition carries no value, so a repeat in the same scope has nothing to update.
    if (_activeConditionsScopes.Contains(conditionScope))
        return;
    _activeConditionsScopes.push_back(conditionScope);
    for (const auto& [valueScope, value] : _activeValues)
        ScheduleMaybeActivateOutput(conditionScope, valueScope);
    ExecScheduledActivations();
}

void ConditionNode::OnValuePortActivated(const Scope& valueScope, const Value& valueArg) {
    const bool isUpdate = _activeValues.Contains(valueScope);
    _activeValues[valueScope] = valueArg;
    // A new value in a known scope changes no pairing. It is sent again to the outputs that use
    // it, and nothing is scheduled.
    if (isUpdate) {
        // Emitting may change the list, so the loop goes by index, reads the count afresh and
        // passes a copy of the scope.
        for (int i = 0; i < _outputActivations.Count(); ++i)
            if (_outputActivations[i].ValueScope == valueScope)
                Output.Activate(Scope(_outputActivations[i].ActivationScope), valueArg);
        return;
    }
    for (const Scope& conditionScope : _activeConditionsScopes)
        ScheduleMaybeActivateOutput(conditionScope, valueScope);
    ExecScheduledActivations();
}

void ConditionNode::ScheduleMaybeActivateOutput(const Scope& conditionScope, const Scope& valueScope) {
    // Equal scopes take this first branch. A global condition with a value in an item's scope goes
    // out in the item's scope; a global value with a condition in the item's scope does so through
    // the second branch. Scopes of two separate items match neither and are not paired.
    if (valueScope.IsPartOfScopeIncludingSelf(conditionScope))
        _maybeActivateUsingValueScope.push_back({conditionScope, valueScope, valueScope});
    else if (conditionScope.IsPartOfScopeIncludingSelf(valueScope))
        _maybeActivateUsingConditionScope.push_back({conditionScope, valueScope, conditionScope});
}

void ConditionNode::ExecScheduledActivations() {
    ActivateOutputs(_maybeActivateUsingValueScope, &OutputClosure::ValueScope);
    ActivateOutputs(_maybeActivateUsingConditionScope, &OutputClosure::ConditionScope);
}

void ConditionNode::ActivateOutputs(std::deque<OutputClosure>& waiting, Side deeper) {
    while (!waiting.empty()) {
        // The entry is taken off the queue before it is emitted. A nested call may drain the same
        // queue, and this loop then ends on finding it empty.
        OutputClosure closure = std::move(waiting.front());
        waiting.pop_front();
        // The value is present because `DeactivateOutputsWith` removes the waiting pairings of a
        // value that has gone.
        const Value value = _activeValues.At(closure.ValueScope);
        // A pairing already recorded with the same scope on the `deeper` side is reused instead of
        // adding another. New ones are recorded before `Output.Activate`, so that a nested
        // deactivation can find them.
        const auto existing = std::ranges::find(_outputActivations, closure.*deeper, deeper);
        if (existing != _outputActivations.end())
            closure = *existing;
        else
            _outputActivations.push_back(closure);
        Output.Activate(closure.ActivationScope, value);
    }
}

void ConditionNode::DeactivateOutputsWith(Side side, const Scope& scope) {
    const auto isAffected = [&](const OutputClosure& closure) { return closure.*side == scope; };
    // Waiting pairings go first; otherwise a later drain would emit for a scope that is no longer
    // active.
    std::erase_if(_maybeActivateUsingValueScope, isAffected);
    std::erase_if(_maybeActivateUsingConditionScope, isAffected);

    // Going backwards, a removal does not shift the entries still to be visited: with three
    // entries, `i` runs 2, 1, 0. The count is tested again because `Deactivate` may re-enter and
    // shorten the list.
    for (int i = _outputActivations.Count(); i-- > 0;)
        if (i < _outputActivations.Count() && isAffected(_outputActivations[i])) {
            // The scope is copied since `RemoveAt` destroys its entry, and the entry is removed
            // before `Deactivate` so that a nested call does not meet it again.
            const Scope activationScope = _outputActivations[i].ActivationScope;
            _outputActivations.RemoveAt(i);
            Output.Deactivate(activationScope);
        }
}

} // namespace HVUtils::Board
