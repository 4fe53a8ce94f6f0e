/*
 * Keeps a list of waiting coroutines for each step of the frame loop and resumes those that are
 * due. `await_suspend` adds to a list; `ResumeDue` empties it and puts back what must wait longer.
 * During a wait, cancellation or an exception from the condition only makes it due, and
 * `await_resume` then throws inside the coroutine.
 */
#include "engine/tasks/Waits.h"

#include "base/PerRun.h"
#include "engine/scene/Time.h"

#include <array>

namespace {

struct Waiter {
    Continuation Resumes;
    /// Lies in the coroutine's frame, so it is valid while `Resumes` is true.
    FrameWait* Wait;
};

struct Waiters {
    std::array<std::vector<Waiter>, 3> ByStep;
    std::vector<Waiter> Visiting;
};

std::vector<Waiter>& WaitersOf(FrameWait::Step step) {
    return PerRun<Waiters>().ByStep[static_cast<int>(step)];
}

} // namespace

FrameWait::FrameWait(Step step, CancellationToken token) : _step(step), _token(std::move(token)) {
    // In frame 10 this gives 11, so a suspended wait cannot end in the frame it began.
    if (step == Step::Update)
        _firstFrame = Time::FrameCount() + 1;
}

bool FrameWait::await_ready() const {
    return _token.IsCancelled() || (_condition && _condition());
}

void FrameWait::await_suspend(Continuation continuation) {
    WaitersOf(_step).push_back({continuation, this});
}

void FrameWait::await_resume() const {
    _token.ThrowIfCancelled();
    if (_conditionError)
        std::rethrow_exception(_conditionError);
}

bool FrameWait::IsDue() {
    if (Time::FrameCount() < _firstFrame)
        return false;
    if (_token.IsCancelled())
        return true;
    if (Time::NowExact() < _scaledEnd || Time::UnscaledNowExact() < _unscaledEnd)
        return false;
    try {
        return !_condition || _condition();
    } catch (...) {
        // Kept for `await_resume`, so that it reaches the coroutine and not the frame loop.
        _conditionError = std::current_exception();
        return true;
    }
}

void FrameWait::ResumeDue(Step step) {
    Coroutine::AbandonOrphans(); // A condition must not look at an owner that has gone.
    std::vector<Waiter>& visiting = PerRun<Waiters>().Visiting;
    // Works on a copy, because a resumed coroutine can add a wait to the same list; that one is
    // looked at in the next pass.
    visiting.assign(WaitersOf(step).begin(), WaitersOf(step).end());
    WaitersOf(step).clear();
    for (const Waiter& waiter : visiting) {
        // A coroutine resumed earlier in this pass may have ended this one, and `Wait` would then
        // dangle.
        if (!waiter.Resumes)
            continue;
        if (waiter.Wait->IsDue())
            waiter.Resumes.Resume();
        else
            WaitersOf(step).push_back(waiter);
    }
}

FrameWait NextFrame(CancellationToken token) {
    return {FrameWait::Step::Update, std::move(token)};
}

FrameWait NextFixedStep(CancellationToken token) {
    return {FrameWait::Step::FixedStep, std::move(token)};
}

FrameWait EndOfFrame(CancellationToken token) {
    return {FrameWait::Step::EndOfFrame, std::move(token)};
}

FrameWait Delay(float seconds, CancellationToken token) {
    FrameWait wait = NextFrame(std::move(token));
    // At 5 seconds, a delay of 2 is due in the first frame at 7 or later.
    wait._scaledEnd = Time::NowExact() + seconds;
    return wait;
}

FrameWait DelayUnscaled(float seconds, CancellationToken token) {
    FrameWait wait = NextFrame(std::move(token));
    wait._unscaledEnd = Time::UnscaledNowExact() + seconds;
    return wait;
}

FrameWait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    FrameWait wait = NextFrame(std::move(token));
    wait._condition = std::move(condition);
    return wait;
}
