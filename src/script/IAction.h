#pragma once

#include "base/Enum.h"
#include "base/Trackable.h"

#include <tuple>

namespace HVUtils::Scripting {

NAMED_ENUM(ExecutionStatus, Success, InProgress, Fail);

/// One run of an action. Its owner enters it, updates it once a frame until it has finished or is no longer wanted, and
/// exits it exactly once; after that it may be entered again.
class IExecutable : public Trackable {
public:
    virtual void OnEnter() {}
    virtual ExecutionStatus Update() = 0;
    /// Drops subscriptions, and undoes what was changed for the duration.
    virtual void OnExit() {}
};

/// A compiled piece of a script. It never changes, and can make any number of executables.
class IAction {
public:
    virtual ~IAction() = default;
    virtual Ref<IExecutable> CreateExecutable() const = 0;
};

/// The commonest action: it keeps its arguments, and constructs an `Executable` from them.
template <class Executable, class... Args>
class ActionOf : public IAction {
public:
    explicit ActionOf(Args... args) : _args(std::move(args)...) {}

    Ref<IExecutable> CreateExecutable() const override {
        return std::apply([](const Args&... args) { return MakeRef<Executable>(args...); }, _args);
    }

private:
    std::tuple<Args...> _args;
};

} // namespace HVUtils::Scripting
