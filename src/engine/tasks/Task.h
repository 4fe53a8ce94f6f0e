#pragma once

#include "engine/tasks/Waits.h"

#include <optional>
#include <variant>
#include <vector>

namespace Detail {

/// The outcome of a task, and those who wait for it. A failure that nobody has looked at is logged when this goes.
class TaskOutcome {
public:
    ~TaskOutcome();

    bool IsDone() const { return _done; }
    void Await(Continuation continuation) { _waiting.push_back(continuation); }
    void SetError(std::exception_ptr error) { _error = std::move(error); }
    void ThrowIfFailed();

    /// Resumes those who wait, inline.
    void Finish();

private:
    std::vector<Continuation> _waiting;
    std::exception_ptr _error;
    bool _done = false;
    bool _observed = false;
};

template <class T>
struct TaskState : TaskOutcome {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Stored> Result;
};

class TaskPromiseBase : public Coroutine {
public:
    /// Frees the frame first, so that its locals are gone when those who wait go on.
    struct FinalWait {
        bool await_ready() const noexcept { return false; }
        void await_resume() const noexcept {}
        void await_suspend(std::coroutine_handle<>) const noexcept { Promise->Finish(); }

        TaskPromiseBase* Promise;
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalWait final_suspend() noexcept { return {this}; }
    void unhandled_exception() { _outcome->SetError(std::current_exception()); }

    Coroutine& Context() { return *this; }
    void Resume(std::coroutine_handle<> frame) override;
    void Abandon() override;

protected:
    TaskPromiseBase() : Coroutine(Lifetime()) {}

    template <class First, class... Rest>
    explicit TaskPromiseBase(const First& first, const Rest&...) : Coroutine(LifetimeOf(first)) {}

    std::shared_ptr<TaskOutcome> _outcome;
    std::coroutine_handle<> _frame;

private:
    template <class T>
    static Lifetime LifetimeOf(const T& argument) {
        if constexpr (std::is_base_of_v<Trackable, T>)
            return argument.GetLifetime();
        else
            return {};
    }

    void Finish();
};

template <class T>
struct TaskResultPromise : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    void return_value(T value) { static_cast<TaskState<T>&>(*_outcome).Result = std::move(value); }
};

template <>
struct TaskResultPromise<void> : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;
    void return_void() {}
};

} // namespace Detail

/// A free-standing coroutine, or any other result that comes later. It starts at once, and may be awaited or dropped:
/// a failure that nobody awaits is logged, a cancellation is not. Main thread only; take parameters by value.
///
/// A task that is a method of a `Trackable` ends as cancelled when that object goes, so `this` never dangles.
template <class T = void>
class Task {
public:
    struct promise_type : Detail::TaskResultPromise<T> {
        template <class... Args>
        promise_type(const Args&... args) : Detail::TaskResultPromise<T>(args...) {}

        Task get_return_object() {
            const auto state = std::make_shared<Detail::TaskState<T>>();
            this->_outcome = state;
            this->_frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(state);
        }
    };

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return _state->IsDone(); }

    /// Throws what the task failed with.
    T Result() const {
        _state->ThrowIfFailed();
        if constexpr (!std::is_void_v<T>)
            return *_state->Result;
    }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Continuation continuation) const { _state->Await(continuation); }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<Detail::TaskState<T>> _state;
};

/// A task that code completes by hand. Only the first outcome counts. Copies share the task.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    bool TrySetResult(typename Detail::TaskState<T>::Stored result = {}) const {
        const auto state = _state;
        if (state->IsDone())
            return false;
        state->Result = std::move(result);
        state->Finish();
        return true;
    }

    bool TrySetError(std::exception_ptr error) const {
        const auto state = _state;
        if (state->IsDone())
            return false;
        state->SetError(std::move(error));
        state->Finish();
        return true;
    }

    template <std::derived_from<std::exception> Error>
    bool TrySetError(const Error& error) const {
        return TrySetError(std::make_exception_ptr(error));
    }

    bool TrySetCancelled() const { return TrySetError(CancelledError()); }

private:
    std::shared_ptr<Detail::TaskState<T>> _state = std::make_shared<Detail::TaskState<T>>();
};
