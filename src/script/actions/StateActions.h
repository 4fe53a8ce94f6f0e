/*
 * Supplies executables that wait on time, events or variables, raise an event, or hold a variable,
 * and wraps them as actions through the aliases at the end. OnEnter starts the work, Update
 * reports a status without blocking, and OnExit undoes an entry that subscribed or changed a
 * value. State that belongs to one run is set in OnEnter rather than in the constructor, so a
 * second entry starts afresh.
 */
#pragma once

#include "board/binding/Variable.h"
#include "framework/events/GameEvent.h"
#include "script/IAction.h"

#include <functional>

// Actions on time, game events and variables.
namespace HVUtils::Scripting::inline Execution {

/// Waits in scaled time, and always beyond the frame in which it was entered.
class WaitTimeExecutable final : public IExecutable {
public:
    static Ref<IExecutable> SuccessAfter(float seconds) { return MakeRef<WaitTimeExecutable>(seconds); }
    static Ref<IExecutable> FailAfter(float seconds) {
        return MakeRef<WaitTimeExecutable>(seconds, ExecutionStatus::Fail);
    }

    // A negative duration becomes zero, which still has to pass the strict comparison in Update.
    explicit WaitTimeExecutable(float timeSeconds, ExecutionStatus resultStatus = ExecutionStatus::Success)
        : _timeSeconds(std::max(0.0f, timeSeconds)), _resultStatus(resultStatus) {}

    // The end is fixed anew on each entry. Entered at 10.0 with 2.5 seconds, it is 12.5: an update
    // at exactly 12.5 is still in progress, and the first one later than that returns the result.
    void OnEnter() override { _end = Time::NowExact() + _timeSeconds; }
    ExecutionStatus Update() override { return Time::NowExact() > _end ? _resultStatus : ExecutionStatus::InProgress; }

private:
    float _timeSeconds;
    ExecutionStatus _resultStatus;
    double _end = 0;
};

/// Waits for an event, with or without a payload, to be raised after it was entered.
class WaitGameEventExecutable final : public IExecutable {
public:
    explicit WaitGameEventExecutable(const Handle<Events::BaseGameEvent>& gameEvent) : _gameEvent(gameEvent) {}

    void OnEnter() override {
        // Subscribing only here means that an event raised before entry does not count. OnExit
        // must name the same object and method to remove this subscription.
        _gameEvent->Subscribe({this, &WaitGameEventExecutable::OnEvent});
        _status = ExecutionStatus::InProgress;
    }

    ExecutionStatus Update() override { return _status; }
    void OnExit() override { _gameEvent->Unsubscribe({this, &WaitGameEventExecutable::OnEvent}); }

private:
    void OnEvent() { _status = ExecutionStatus::Success; }

    Handle<Events::BaseGameEvent> _gameEvent;
    ExecutionStatus _status = ExecutionStatus::InProgress;
};

// Raises the event once per entry, in OnEnter; Update then succeeds at its first call.
class InvokeGameEventExecutable final : public IExecutable {
public:
    explicit InvokeGameEventExecutable(const Handle<Events::GameEvent<>>& e) : _event(e) {}

    void OnEnter() override { _event->Invoke(); }
    ExecutionStatus Update() override { return ExecutionStatus::Success; }

private:
    Handle<Events::GameEvent<>> _event;
};

/// Holds a variable at a value for as long as it runs.
template <class T>
class SetVariableExecutable final : public IExecutable {
public:
    SetVariableExecutable(const Handle<Binding::Variable<T>>& variable, T targetValue)
        : _variable(variable), _targetValue(std::move(targetValue)) {}

    void OnEnter() override {
        // The old value must be read before the target is written, or OnExit would restore the
        // target itself.
        _oldValue = _variable->Value();
        _variable->SetValue(_targetValue);
    }

    ExecutionStatus Update() override { return ExecutionStatus::InProgress; }
    // Update never finishes by itself, so the restoring waits until whatever runs this ends it. It
    // also overwrites values that others wrote in the meantime.
    void OnExit() override { _variable->SetValue(_oldValue); }

private:
    Handle<Binding::Variable<T>> _variable;
    T _targetValue;
    T _oldValue{};
};

// Polls instead of subscribing: a value that meets the predicate only between two updates goes
// unnoticed, while one that meets it already on entry succeeds at the first update.
template <class T>
class WaitVariableValueExecutable final : public IExecutable {
public:
    WaitVariableValueExecutable(const Handle<Binding::Variable<T>>& variable, std::function<bool(T)> predicate)
        : _variable(variable), _predicate(std::move(predicate)) {}

    ExecutionStatus Update() override {
        return _predicate(_variable->Value()) ? ExecutionStatus::Success : ExecutionStatus::InProgress;
    }

private:
    Handle<Binding::Variable<T>> _variable;
    std::function<bool(T)> _predicate;
};

} // namespace HVUtils::Scripting::inline Execution

namespace HVUtils::Scripting::inline Actions {

using WaitTimeAction = ActionOf<WaitTimeExecutable, float>;
using WaitGameEventAction = ActionOf<WaitGameEventExecutable, Handle<Events::BaseGameEvent>>;
using InvokeGameEventAction = ActionOf<InvokeGameEventExecutable, Handle<Events::GameEvent<>>>;

template <class T>
using SetVariableAction = ActionOf<SetVariableExecutable<T>, Handle<Binding::Variable<T>>, T>;

template <class T>
using WaitVariableValueAction =
    ActionOf<WaitVariableValueExecutable<T>, Handle<Binding::Variable<T>>, std::function<bool(T)>>;

} // namespace HVUtils::Scripting::inline Actions
