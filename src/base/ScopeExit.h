#pragma once

#include "base/Log.h"

/// Runs an action however its block is left: `const ScopeExit done([&] { ... });`. What the action throws is logged.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { Log::Guard(nullptr, _action); }

private:
    Action _action;
};
