/*
 * Carries a task's outcome from its coroutine frame to those who wait, and logs a failure nobody
 * observed.
 */
#include "engine/tasks/Task.h"

#include "base/Log.h"

namespace Detail {

TaskOutcome::~TaskOutcome() {
    if (_observed)
        return;
    try {
        ThrowIfFailed();
    } catch (const CancelledError&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void TaskOutcome::ThrowIfFailed() {
    _observed = true;
    if (_error)
        std::rethrow_exception(_error);
}

void TaskOutcome::Finish() {
    _done = true;
    for (const Continuation& continuation : std::exchange(_waiting, {}))
        continuation.Resume();
}

void TaskPromiseBase::Resume(std::coroutine_handle<> frame) {
    if (IsOrphan())
        Abandon();
    else
        frame.resume();
}

void TaskPromiseBase::Abandon() {
    // Those who wait get this thrown at their `co_await`.
    _outcome->SetError(std::make_exception_ptr(CancelledError()));
    Finish();
}

void TaskPromiseBase::Finish() {
    // Destroying the frame destroys this promise too, so a local copy keeps the outcome alive for
    // the last step.
    const std::shared_ptr<TaskOutcome> outcome = _outcome;
    EndLifetime();
    _frame.destroy();
    outcome->Finish();
}

} // namespace Detail
