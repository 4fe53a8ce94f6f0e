/*
 * Runs composite executables by handing each update on to their children and folding the statuses
 * that come back into one. OnEnter resets the bookkeeping, Update may be called many times, and
 * OnExit ends whatever is still running. Indices, flags and states record which children are
 * entered and not yet exited, so that an update that ends early leaves OnExit enough to finish the
 * work.
 */
#include "script/execution/ControlFlow.h"

#include "base/Format.h"

namespace HVUtils::Scripting::inline Execution {

using enum ExecutionStatus;

namespace {

// Passes a declared status through and throws for any other value, so that the callers'
// comparisons need not allow for one.
ExecutionStatus Checked(ExecutionStatus status) {
    if (!IsDeclared(status))
        throw OutOfRangeError(Format("{} is no execution status", status));
    return status;
}

} // namespace

// Fail interrupts and Success is left for the end, so an empty list succeeds. TrySequence swaps
// the two, so there an empty list fails.
Ref<IExecutable> SequenceExecutable::OrderSequence(Executables children) {
    return MakeRef<SequenceExecutable>(std::move(children), Fail, Success);
}

Ref<IExecutable> SequenceExecutable::TrySequence(Executables children) {
    return MakeRef<SequenceExecutable>(std::move(children), Success, Fail);
}

// The index starts past the last child, so an Update without OnEnter returns the exit status at
// once. `_children` is already filled when it is counted, because it is declared before
// `_currentChildIndex`.
SequenceExecutable::SequenceExecutable(Executables children, ExecutionStatus childInterruptStatus,
                                       ExecutionStatus exitStatus)
    : _children(std::move(children)), _childInterruptStatus(childInterruptStatus), _exitStatus(exitStatus),
      _currentChildIndex(_children.Count()) {}

void SequenceExecutable::OnEnter() {
    _currentChildIndex = 0;
    _childIsInProgress = false;
}

ExecutionStatus SequenceExecutable::Update() {
    // Children that finish at once share one update: if the first two succeed and the third is in
    // progress, an order sequence has updated all three when it returns.
    while (_currentChildIndex < _children.Count()) {
        IExecutable& child = *_children[_currentChildIndex];
        if (!_childIsInProgress) {
            child.OnEnter();
            _childIsInProgress = true;
        }
        const ExecutionStatus status = child.Update();
        if (status == InProgress)
            return InProgress;
        child.OnExit();
        _childIsInProgress = false;
        ++_currentChildIndex;
        // Tested only after the flag is cleared, so that OnExit does not exit the interrupting
        // child a second time.
        if (status == _childInterruptStatus)
            return status;
    }
    return _exitStatus;
}

void SequenceExecutable::OnExit() {
    if (_childIsInProgress) {
        _children[_currentChildIndex]->OnExit();
        _childIsInProgress = false;
    }
}

// Success stands for "not running" here, so an OnExit before any OnEnter touches no child.
ParallelExecutable::ParallelExecutable(Executables children)
    : _children(std::move(children)), _executionStatuses(_children.size(), Success) {}

void ParallelExecutable::OnEnter() {
    for (int i = _children.Count() - 1; i >= 0; --i) {
        // Set before the child is entered, so that OnExit also reaches a child whose OnEnter
        // threw.
        _executionStatuses[i] = InProgress;
        _children[i]->OnEnter();
    }
}

ExecutionStatus ParallelExecutable::Advance(int index) {
    ExecutionStatus& status = _executionStatuses[index];
    // A finished child is not updated again; later calls just return the status it ended with.
    if (status == InProgress && (status = _children[index]->Update()) != InProgress)
        _children[index]->OnExit();
    return status;
}

void ParallelExecutable::OnExit() {
    for (int i = _children.Count() - 1; i >= 0; --i) {
        if (_executionStatuses[i] == InProgress) {
            _children[i]->OnExit();
            _executionStatuses[i] = Success;
        }
    }
}

ExecutionStatus WaitAllParallelExecutable::Update() {
    ExecutionStatus result = Success;
    // A success never overwrites InProgress: InProgress, Success, Success give InProgress. A
    // failure ends the loop, and children not reached stay running until OnExit.
    for (int i = _children.Count() - 1; i >= 0 && result != Fail; --i)
        if (const ExecutionStatus status = Checked(Advance(i)); status != Success)
            result = status;
    return result;
}

ExecutionStatus WaitFirstParallelExecutable::Update() {
    // If children 2 and 0 could both finish now, 2 decides and 0 is not updated.
    for (int i = _children.Count() - 1; i >= 0; --i)
        if (const ExecutionStatus status = Advance(i); status != InProgress)
            return status;
    return _children.empty() ? Success : InProgress;
}

void UpdateWhileExecutable::OnEnter() {
    _state = State::ConditionInProgressActionNotStarted;
    _condition->OnEnter();
}

ExecutionStatus UpdateWhileExecutable::Update() {
    if (_state == State::ConditionSuccess)
        return Success;
    if (_state == State::ConditionOrActionFailed)
        return Fail;

    // The condition goes first, so the action gets no further update once the condition has ended.
    if (const ExecutionStatus condition = Checked(_condition->Update()); condition != InProgress) {
        LeaveActionFor(condition == Success ? State::ConditionSuccess : State::ConditionOrActionFailed);
        return condition;
    }

    if (_state == State::ConditionInProgressActionNotStarted) {
        _action->OnEnter();
        _state = State::ConditionInProgressActionInProgress;
    }
    if (_state == State::ConditionInProgressActionInProgress)
        if (const ExecutionStatus action = Checked(_action->Update()); action != InProgress)
            LeaveActionFor(action == Success ? State::ConditionInProgressActionCompleted
                                             : State::ConditionOrActionFailed);
    // An action that succeeded leaves the whole in progress, since only the condition can end it
    // with success.
    return _state == State::ConditionOrActionFailed ? Fail : InProgress;
}

void UpdateWhileExecutable::OnExit() {
    LeaveActionFor(State::ConditionInProgressActionCompleted);
    _condition->OnExit();
    _state = State::ConditionSuccess;
}

void UpdateWhileExecutable::LeaveActionFor(State next) {
    if (_state == State::ConditionInProgressActionInProgress)
        _action->OnExit();
    _state = next;
}

ExecutionStatus RepeatExecutable::Update() {
    const ExecutionStatus status = Checked(_executable->Update());
    // A failed child is not exited here; the inherited OnExit does that.
    if (status != Success)
        return status;
    // The new run gets its first update only at the next call, so a child that succeeds at once
    // cannot loop here for ever.
    _executable->OnExit();
    _executable->OnEnter();
    return InProgress;
}

ExecutionStatus MaybeExecutable::Update() {
    return _executable->Update() == InProgress ? InProgress : Success;
}

} // namespace HVUtils::Scripting::inline Execution
