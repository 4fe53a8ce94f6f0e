#pragma once

#include "engine/tasks/Waits.h"

#include <utility>

class RoutineRunner;

/// A coroutine that belongs to a component: see `Component::StartRoutine`. It can await the frame waits, tasks and
/// other routines. Take parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            void await_resume() const noexcept {}
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().Caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { Error = std::current_exception(); }

        Coroutine& Context() const { return *Runner; }

        Coroutine* Runner = nullptr;
        std::coroutine_handle<> Caller = std::noop_coroutine();
        std::exception_ptr Error;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}

    ~Routine() {
        if (_frame)
            _frame.destroy();
    }

    bool await_ready() const { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        _frame.promise().Runner = &caller.promise().Context();
        _frame.promise().Caller = caller;
        return _frame;
    }

    void await_resume() const {
        if (_frame.promise().Error)
            std::rethrow_exception(_frame.promise().Error);
    }

private:
    friend class RoutineRunner;

    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

/// A started routine. It frees itself when the routine ends or is stopped.
class RoutineRunner final : public Coroutine {
public:
    /// Does not run the routine yet, so that the caller can note the handle first.
    static Handle<RoutineRunner> Create(Routine routine, const Trackable& owner);
    void Begin() { Resume(_routine._frame); }

    void Resume(std::coroutine_handle<> frame) override;

    /// A routine that is running goes on to its next wait.
    void Abandon() override;

private:
    RoutineRunner(Routine routine, const Trackable& owner);

    Routine _routine;
    Lifetime _logContext;
    bool _isRunning = false;
};
