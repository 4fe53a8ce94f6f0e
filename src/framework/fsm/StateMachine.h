#pragma once

#include "base/Log.h"
#include "base/OrderedMap.h"
#include "framework/fsm/StateBehaviours.h"

namespace HVUtils::FSM {

/// States registered under keys, of which at most one is current.
template <class TStateKey>
class StateMachine {
public:
    using State = IStateBehaviour<TStateKey>;

    /// Throws when the key is taken.
    void AddState(TStateKey key, Ref<State> state) { _availableStates.Add(key, std::move(state)); }

    /// Switching to the current key ends the state and starts it again.
    void SwitchToState(TStateKey nextStateKey) {
        const Ref<State> next = LeaveFor(nextStateKey);
        if (!next)
            return;
        Log::Info("[FSM] Switching to state: {0}", nextStateKey);
        if (Enter(nextStateKey, next))
            next->StateStarted();
    }

    /// The state must implement `IStateWithArg<TStateKey, T>`.
    template <class T>
    void SwitchToState(TStateKey nextStateKey, const T& arg) {
        const Ref<State> next = LeaveFor(nextStateKey);
        if (!next || !Enter(nextStateKey, next))
            return;
        const auto withArg = next.template As<IStateWithArg<TStateKey, T>>();
        if (!withArg)
            throw CastError(Format("The state {} takes no {}", nextStateKey, TypeName(typeid(T))));
        withArg->StateStarted(arg);
    }

    /// Asks the current state whether to switch.
    void Update() {
        if (!_currentState)
            return;
        const std::optional<TStateKey> next = _currentState->StateUpdate();
        if (next && next != _currentKey)
            SwitchToState(*next);
    }

    /// The key of the last successful switch.
    std::optional<TStateKey> CurrentState() const { return _currentKey; }
    std::optional<TStateKey> CurrentStateKey() const { return _currentKey; }

    /// Raised between the old state's end and the new state's start.
    Event<TStateKey> StateChanged;

private:
    /// Ends the current state and looks up the next.
    Ref<State> LeaveFor(TStateKey key) {
        if (_currentState)
            _currentState->StateEnded();
        if (const Ref<State>* next = _availableStates.Find(key))
            return *next;
        _currentState = nullptr;
        Log::Warning("[FSM] No such state registered in state machine: {0}", key);
        return nullptr;
    }

    /// False when a `StateChanged` handler has already switched on to another state.
    bool Enter(TStateKey key, const Ref<State>& state) {
        _currentState = state;
        _currentKey = key;
        StateChanged.Raise(key);
        return _currentState == state;
    }

    OrderedMap<TStateKey, Ref<State>> _availableStates;
    Ref<State> _currentState;
    std::optional<TStateKey> _currentKey;
};

} // namespace HVUtils::FSM
