#pragma once

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Coroutine.h"

#include <functional>

/// Something in the frame loop that a task or a routine can `co_await`. A cancelled token is noticed at the next frame,
/// and the wait then throws `CancelledError`.
class [[nodiscard]] FrameWait {
public:
    enum class Step { Update, FixedStep, EndOfFrame };

    bool await_ready() const;
    void await_suspend(Continuation continuation);
    void await_resume() const;

    /// For the frame loop.
    static void ResumeDue(Step step);

private:
    friend FrameWait NextFrame(CancellationToken);
    friend FrameWait NextFixedStep(CancellationToken);
    friend FrameWait EndOfFrame(CancellationToken);
    friend FrameWait Delay(float, CancellationToken);
    friend FrameWait DelayUnscaled(float, CancellationToken);
    friend FrameWait WaitUntil(std::function<bool()>, CancellationToken);

    FrameWait(Step step, CancellationToken token);

    bool IsDue();

    Step _step;
    CancellationToken _token;
    int _firstFrame = 0;
    double _scaledEnd = 0;
    double _unscaledEnd = 0;
    std::function<bool()> _condition;
    std::exception_ptr _conditionError;
};

/// Resumes after the components' `Update` of the next frame.
FrameWait NextFrame(CancellationToken token = {});
FrameWait NextFixedStep(CancellationToken token = {});

/// Resumes once this frame has been drawn.
FrameWait EndOfFrame(CancellationToken token = {});

/// In scaled time. Waits at least until the next frame.
FrameWait Delay(float seconds, CancellationToken token = {});
FrameWait DelayUnscaled(float seconds, CancellationToken token = {});

/// Asks now, and then once a frame.
FrameWait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
