/*
 * Pairs activations that arrive on two separate inputs and tells a handler when a pair begins, is
 * updated or ends. Each input keeps its latest value per scope; an activation looks through the
 * other input's map for a related scope, and a hit is recorded with the scopes of both sides.
 * Deactivating either side ends the records that name it.
 */
#pragma once

#include "base/List.h"
#include "base/OrderedMap.h"
#include "board/Scope.h"

namespace HVUtils::Board {

template <class TA, class TB>
class IActivationHandler {
public:
    virtual void OnActivated(const Scope& scope, const TA& a, const TB& b) = 0;
    virtual void OnDeactivated(const Scope& scope) = 0;

protected:
    // Protected and not virtual, so a handler cannot be deleted through this interface.
    ~IActivationHandler() = default;
};

/// The deeper of two scopes, when one lies within the other.
inline std::optional<Scope> MostSpecific(const Scope& a, const Scope& b) {
    // For GLOBAL/1/2 and GLOBAL/1 the result is GLOBAL/1/2; GLOBAL/1 and GLOBAL/2 are siblings and
    // give nothing.
    if (a.IsPartOfScopeIncludingSelf(b))
        return a;
    return b.IsPartOfScopeIncludingSelf(a) ? std::optional(b) : std::nullopt;
}

struct CombinedActivation {
    Scope InstanceA;
    Scope InstanceB;
    Scope CombinedInstance;
};

/// Joins two inputs of a node. An activation pairs with the oldest related activation of the other input, and the pair
/// is reported in the deeper of their scopes.
template <class T1, class T2>
class CombinedInput {
public:
    explicit CombinedInput(IActivationHandler<T1, T2>& handler) : _activationHandler(&handler) {}

    void ActivateA(const Scope& instance, const T1& arg) {
        _activationsA[instance] = arg;
        // The loop has to end with the report, since the handler may change the map being walked.
        for (const auto& [scopeB, b] : _activationsB)
            if (const auto combined = MostSpecific(instance, scopeB))
                return Report({instance, scopeB, *combined}, arg, b);
    }

    void ActivateB(const Scope& instance, const T2& arg) {
        _activationsB[instance] = arg;
        for (const auto& [scopeA, a] : _activationsA)
            if (const auto combined = MostSpecific(instance, scopeA))
                return Report({scopeA, instance, *combined}, a, arg);
    }

    void DeactivateA(const Scope& instance) {
        _activationsA.Remove(instance);
        EndPairings(&CombinedActivation::InstanceA, instance);
    }

    void DeactivateB(const Scope& instance) {
        _activationsB.Remove(instance);
        EndPairings(&CombinedActivation::InstanceB, instance);
    }

    /// Forgets everything, and tells nobody.
    void Clear() { *this = CombinedInput(*_activationHandler); }

private:
    // By value: the handler may re-enter and change the maps.
    void Report(CombinedActivation pairing, T1 a, T2 b) {
        // A pair in a scope already listed reaches the handler as an update, without a second
        // record.
        if (!FindExistingCombinedActivation(pairing.CombinedInstance))
            _combinedActivations.push_back(pairing);
        _activationHandler->OnActivated(pairing.CombinedInstance, a, b);
    }

    bool FindExistingCombinedActivation(const Scope& mostSpecific) const {
        return std::ranges::count(_combinedActivations, mostSpecific, &CombinedActivation::CombinedInstance) > 0;
    }

    void EndPairings(Scope CombinedActivation::*side, const Scope& instance) {
        // Runs backwards and checks the index again, because the handler may re-enter and shorten
        // the list.
        for (int i = _combinedActivations.Count(); i-- > 0;)
            if (i < _combinedActivations.Count() && _combinedActivations[i].*side == instance) {
                const Scope combined = _combinedActivations[i].CombinedInstance;
                // Removed before the call, so that a re-entrant deactivation does not end the same
                // record twice.
                _combinedActivations.RemoveAt(i);
                _activationHandler->OnDeactivated(combined);
            }
    }

    // Not owned, and has to outlive this object.
    IActivationHandler<T1, T2>* _activationHandler;
    OrderedMap<Scope, T1> _activationsA;
    OrderedMap<Scope, T2> _activationsB;
    List<CombinedActivation> _combinedActivations;
};

} // namespace HVUtils::Board
