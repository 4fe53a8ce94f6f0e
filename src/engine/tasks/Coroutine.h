#pragma once

#include "base/Handle.h"

#include <coroutine>

/// A running task or routine, as whatever it waits for sees it.
class Coroutine : public Trackable {
public:
    virtual void Resume(std::coroutine_handle<> frame) = 0;

    /// Destroys the suspended coroutine without running it further.
    virtual void Abandon() = 0;

    /// Abandons the tasks whose owners are gone. Called before those owners' memory is freed.
    static void AbandonOrphans();
    static void AbandonAll();

protected:
    explicit Coroutine(const Lifetime& owner);
    ~Coroutine() override;

    bool IsOrphan() const { return !_owner.IsAlive(); }

private:
    Lifetime _owner;
    int _slot;
};

/// The place where a coroutine waits. Resuming one that has ended in the meantime does nothing.
class Continuation {
public:
    template <class Promise>
    Continuation(std::coroutine_handle<Promise> frame) : _coroutine(&frame.promise().Context()), _frame(frame) {}

    explicit operator bool() const { return static_cast<bool>(_coroutine); }

    void Resume() const {
        if (_coroutine)
            _coroutine->Resume(_frame);
    }

private:
    Handle<Coroutine> _coroutine;
    std::coroutine_handle<> _frame;
};
