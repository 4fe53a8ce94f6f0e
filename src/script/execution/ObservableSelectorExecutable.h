/*
 * Keeps a set of running children in step with a selection that can change at any time. The
 * selector reports changes to two queues, and Update applies them: joined items first, then one
 * update for each child, then the items that left. OnEnter must come first, as it registers the
 * observer and starts the items already selected; OnExit unregisters it and ends the remaining
 * children. PerItemAction wraps this as an action whose factory builds each child from the item
 * and a fixed set of arguments.
 */
#pragma once

#include "base/List.h"
#include "base/OrderedMap.h"
#include "framework/tags/ISelector.h"
#include "script/IAction.h"

#include <functional>

namespace HVUtils::Scripting::inline Execution {

/// Runs one executable for each selected item. Items that join or leave are taken up at the next update, so a child may
/// change the selection while it runs.
template <class T>
class ObservableSelectorExecutable final : public IExecutable, public Tags::ISelectionObserver<T> {
public:
    using Selector = Ref<Tags::ISelector<T>>;
    using Factory = std::function<Ref<IExecutable>(const Handle<T>& item)>;

    /// Drops each child that succeeds and goes on: it can only fail.
    static Ref<IExecutable> WaitAll(Selector selector, Factory executableFactory) {
        return MakeRef<ObservableSelectorExecutable>(std::move(selector), std::move(executableFactory), false);
    }

    /// Ends with the first child that does.
    static Ref<IExecutable> WaitFirst(Selector selector, Factory executableFactory) {
        return MakeRef<ObservableSelectorExecutable>(std::move(selector), std::move(executableFactory), true);
    }

    ObservableSelectorExecutable(Selector selector, Factory factory, bool stopOnItemSuccess)
        : _selector(std::move(selector)), _executableFactory(std::move(factory)),
          _stopOnItemSuccess(stopOnItemSuccess) {}

    void OnEnter() override {
        // Registered before the walk, so a change reported during it is queued; an item that is
        // both walked and queued still gets one child, as DoAddItem skips known items.
        _selector->SetSelectionObserver(this);
        _selector->ApplyForEach([this](const Handle<T>& item) { DoAddItem(item); });
    }

    ExecutionStatus Update() override {
        // The queue is emptied before the loop, so an item reported while a child is being entered
        // waits for the next update instead of changing the list being walked.
        for (const Handle<T>& item : std::exchange(_itemsToAddNextFrame, {}))
            DoAddItem(item);

        // A destroyed item has left too: its child is updated once more, so that it can see its target gone.
        for (int i = 0; i < _executables.Count();) {
            const auto [item, executable] = _executables.begin()[i];
            const ExecutionStatus status = executable->Update();
            // The child stays in the map and is exited with the others by OnExit. A failure ends
            // both modes.
            if (status == ExecutionStatus::Fail || (status == ExecutionStatus::Success && _stopOnItemSuccess))
                return status;
            if (status == ExecutionStatus::Success) {
                DoRemoveItem(item);
                // The index stays, because the next entry moves into the freed place: with A, B, C
                // and B removed at 1, C is next at 1.
                continue;
            }
            // DoAddItem refuses empty handles, so an empty one here became so after it was added.
            // It is queued once and removed below, in this same update.
            if (!item && !_itemsToRemoveNextFrame.Contains(item))
                _itemsToRemoveNextFrame.push_back(item);
            ++i;
        }

        for (const Handle<T>& item : std::exchange(_itemsToRemoveNextFrame, {}))
            DoRemoveItem(item);
        // Also the result when no child is left, since items may still join.
        return ExecutionStatus::InProgress;
    }

    void OnExit() override {
        _selector->UnsetSelectionObserver();
        _itemsToAddNextFrame.clear();
        _itemsToRemoveNextFrame.clear();
        // The map is emptied before the children are exited, so a second OnExit finds none to exit
        // again.
        for (const auto& [item, executable] : std::exchange(_executables, {}))
            executable->OnExit();
    }

    void OnItemAddedToSelector(const Handle<T>& item) override {
        // An item that left and came back between two updates keeps its running child: the removal
        // is cancelled, and DoAddItem ignores the repeated addition.
        _itemsToRemoveNextFrame.Remove(item);
        _itemsToAddNextFrame.push_back(item);
    }

    void OnItemRemovedFromSelector(const Handle<T>& item) override {
        // An item that came and went between two updates never gets a child; DoRemoveItem then
        // finds nothing to do.
        _itemsToAddNextFrame.Remove(item);
        _itemsToRemoveNextFrame.push_back(item);
    }

private:
    void DoAddItem(const Handle<T>& item) {
        if (!item || _executables.Contains(item))
            return;
        const Ref<IExecutable> executable = _executableFactory(item);
        // Stored before it is entered, so that OnExit also reaches a child whose OnEnter threw.
        _executables.Add(item, executable);
        executable->OnEnter();
    }

    void DoRemoveItem(const Handle<T>& item) {
        if (const Ref<IExecutable>* found = _executables.Find(item)) {
            // Holds the child beyond its removal from the map, since `found` points into the map
            // and the child must outlive its own OnExit.
            const Ref<IExecutable> executable = *found;
            _executables.Remove(item);
            executable->OnExit();
        }
    }

    Selector _selector;
    Factory _executableFactory;
    bool _stopOnItemSuccess;
    OrderedMap<Handle<T>, Ref<IExecutable>> _executables;
    List<Handle<T>> _itemsToAddNextFrame;
    List<Handle<T>> _itemsToRemoveNextFrame;
};

} // namespace HVUtils::Scripting::inline Execution

namespace HVUtils::Scripting::inline Actions {

enum class Wait { All, First };

/// Runs an `Executable(item, args...)` for each selected item.
template <Wait Mode, class T, class Executable, class... Args>
class PerItemAction : public IAction {
public:
    // The arguments are copied into the factory, so every item's executable is built from the same
    // values.
    explicit PerItemAction(Ref<Tags::ISelector<T>> selector, Args... args)
        : _selector(std::move(selector)),
          _factory([args...](const Handle<T>& item) { return MakeRef<Executable>(item, args...); }) {}

    // Each call makes a new executable with its own children and queues; the selector is shared
    // between them.
    Ref<IExecutable> CreateExecutable() const override {
        return Mode == Wait::All ? Runner::WaitAll(_selector, _factory) : Runner::WaitFirst(_selector, _factory);
    }

private:
    using Runner = ObservableSelectorExecutable<T>;

    typename Runner::Selector _selector;
    typename Runner::Factory _factory;
};

} // namespace HVUtils::Scripting::inline Actions
