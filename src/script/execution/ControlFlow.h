#pragma once

#include "base/List.h"
#include "script/IAction.h"

// The executables of the language's own constructs. None catches what a child throws.
namespace HVUtils::Scripting::inline Execution {

using Executables = List<Ref<IExecutable>>;

/// Reports one status for ever.
class DoNothingBehavior final : public IExecutable {
public:
    static Ref<IExecutable> Success() { return MakeRef<DoNothingBehavior>(ExecutionStatus::Success); }
    static Ref<IExecutable> InProgress() { return MakeRef<DoNothingBehavior>(ExecutionStatus::InProgress); }
    static Ref<IExecutable> Fail() { return MakeRef<DoNothingBehavior>(ExecutionStatus::Fail); }

    explicit DoNothingBehavior(ExecutionStatus status) : _status(status) {}

    ExecutionStatus Update() override { return _status; }

private:
    ExecutionStatus _status;
};

/// Runs its children one after the other, each entered by the update that reaches it.
class SequenceExecutable final : public IExecutable {
public:
    /// Fails with the first child that fails.
    static Ref<IExecutable> OrderSequence(Executables children);
    /// Succeeds with the first child that succeeds.
    static Ref<IExecutable> TrySequence(Executables children);

    SequenceExecutable(Executables children, ExecutionStatus childInterruptStatus, ExecutionStatus exitStatus);

    void OnEnter() override;
    ExecutionStatus Update() override;
    void OnExit() override;

private:
    Executables _children;
    ExecutionStatus _childInterruptStatus;
    ExecutionStatus _exitStatus;
    bool _childIsInProgress = false;
    int _currentChildIndex;
};

/// Runs its children side by side, always from the last to the first.
class ParallelExecutable : public IExecutable {
public:
    explicit ParallelExecutable(Executables children);

    void OnEnter() override;
    void OnExit() override;

protected:
    /// Updates a child that is still running, and exits it if it has now finished.
    ExecutionStatus Advance(int index);

    Executables _children;
    List<ExecutionStatus> _executionStatuses;
};

/// Succeeds when every child has, and fails at the first failure.
class WaitAllParallelExecutable final : public ParallelExecutable {
public:
    using ParallelExecutable::ParallelExecutable;
    ExecutionStatus Update() override;
};

/// Ends with the status of the first child that finishes.
class WaitFirstParallelExecutable final : public ParallelExecutable {
public:
    using ParallelExecutable::ParallelExecutable;
    ExecutionStatus Update() override;
};

/// Runs the action, at most once, for as long as the condition runs. Ends as the condition does, or when the action
/// fails.
class UpdateWhileExecutable final : public IExecutable {
public:
    UpdateWhileExecutable(Ref<IExecutable> condition, Ref<IExecutable> action)
        : _condition(std::move(condition)), _action(std::move(action)) {}

    void OnEnter() override;
    ExecutionStatus Update() override;
    void OnExit() override;

private:
    enum class State {
        ConditionInProgressActionNotStarted,
        ConditionInProgressActionInProgress,
        ConditionInProgressActionCompleted,
        ConditionSuccess,
        ConditionOrActionFailed,
    };

    /// Exits the action if it is running.
    void LeaveActionFor(State next);

    Ref<IExecutable> _condition;
    Ref<IExecutable> _action;
    State _state = State::ConditionInProgressActionNotStarted;
};

/// Enters and exits its one child as it is entered and exited itself.
class WrappingExecutable : public IExecutable {
public:
    explicit WrappingExecutable(Ref<IExecutable> executable) : _executable(std::move(executable)) {}

    void OnEnter() override { _executable->OnEnter(); }
    void OnExit() override { _executable->OnExit(); }

protected:
    Ref<IExecutable> _executable;
};

/// Starts its child again after each success, so it can only fail.
class RepeatExecutable final : public WrappingExecutable {
public:
    using WrappingExecutable::WrappingExecutable;
    ExecutionStatus Update() override;
};

/// Succeeds however its child ends.
class MaybeExecutable final : public WrappingExecutable {
public:
    using WrappingExecutable::WrappingExecutable;
    ExecutionStatus Update() override;
};

} // namespace HVUtils::Scripting::inline Execution
