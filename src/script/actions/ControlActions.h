/*
 * Turns compiled blocks, loops and wrappers into runs. An action here keeps its child actions and
 * never executes them itself: CreateExecutable asks the children for executables and hands these
 * to a control-flow executable, which drives them from then on. As children may be blocks too, one
 * call builds a whole tree.
 */
#pragma once

#include "script/execution/ControlFlow.h"

// What the language's own constructs compile to.
namespace HVUtils::Scripting::inline Actions {

class BlockAction : public IAction {
public:
    explicit BlockAction(List<Ref<IAction>> actions) : _actions(std::move(actions)) {}

protected:
    // Makes new executables at each call, in the order of the script, so that two runs of one
    // block share no state. An empty block gives an empty list.
    Executables CreateChildren() const {
        Executables children;
        for (const Ref<IAction>& action : _actions)
            children.push_back(action->CreateExecutable());
        return children;
    }

private:
    List<Ref<IAction>> _actions;
};

struct OrderAction final : BlockAction {
    using BlockAction::BlockAction;
    Ref<IExecutable> CreateExecutable() const override { return SequenceExecutable::OrderSequence(CreateChildren()); }
};

struct TryAction final : BlockAction {
    using BlockAction::BlockAction;
    Ref<IExecutable> CreateExecutable() const override { return SequenceExecutable::TrySequence(CreateChildren()); }
};

struct ParallelAllAction final : BlockAction {
    using BlockAction::BlockAction;
    Ref<IExecutable> CreateExecutable() const override { return MakeRef<WaitAllParallelExecutable>(CreateChildren()); }
};

struct ParallelUntilFirstAction final : BlockAction {
    using BlockAction::BlockAction;
    Ref<IExecutable> CreateExecutable() const override {
        return MakeRef<WaitFirstParallelExecutable>(CreateChildren());
    }
};

class DoWhileAction final : public IAction {
public:
    DoWhileAction(Ref<IAction> action, Ref<IAction> condition)
        : _action(std::move(action)), _while(std::move(condition)) {}

    Ref<IExecutable> CreateExecutable() const override {
        // Created in a statement of its own, so the condition is always made before the action; as
        // two arguments of one call, their order would be unspecified.
        const Ref<IExecutable> condition = _while->CreateExecutable();
        // The condition goes first here, although the constructor above takes the action first.
        return MakeRef<UpdateWhileExecutable>(condition, _action->CreateExecutable());
    }

private:
    Ref<IAction> _action;
    Ref<IAction> _while;
};

// Fits an executable that can be constructed from a single child.
template <class Executable>
class WrappingAction final : public IAction {
public:
    explicit WrappingAction(Ref<IAction> action) : _action(std::move(action)) {}

    Ref<IExecutable> CreateExecutable() const override { return MakeRef<Executable>(_action->CreateExecutable()); }

private:
    Ref<IAction> _action;
};

using RepeatAction = WrappingAction<RepeatExecutable>;
using MaybeAction = WrappingAction<MaybeExecutable>;

struct FailAction final : IAction {
    Ref<IExecutable> CreateExecutable() const override { return DoNothingBehavior::Fail(); }
};

} // namespace HVUtils::Scripting::inline Actions
