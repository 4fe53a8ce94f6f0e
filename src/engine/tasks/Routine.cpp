/*
 * Drives a routine from wait to wait, and at its end logs a failure and frees the runner.
 */
#include "engine/tasks/Routine.h"

#include "base/Log.h"

RoutineRunner::RoutineRunner(Routine routine, const Trackable& owner)
    : Coroutine(Lifetime()), _routine(std::move(routine)), _logContext(owner.GetLifetime()) {
    _routine._frame.promise().Runner = this;
}

Handle<RoutineRunner> RoutineRunner::Create(Routine routine, const Trackable& owner) {
    return new RoutineRunner(std::move(routine), owner);
}

void RoutineRunner::Resume(std::coroutine_handle<> frame) {
    _isRunning = true;
    frame.resume();
    _isRunning = false;

    // Looks at the outermost frame, since `frame` may be that of a nested routine.
    if (_routine._frame.done()) {
        try {
            _routine.await_resume();
        } catch (const CancelledError&) {
        } catch (const std::exception& error) {
            Log::Exception(error, _logContext.Get());
        }
    }
    // If it was abandoned while running, `Abandon` only ended its lifetime, and the deletion
    // happens now.
    if (_routine._frame.done() || !IsAlive())
        Abandon();
}

void RoutineRunner::Abandon() {
    EndLifetime();
    if (!_isRunning)
        delete this;
}
