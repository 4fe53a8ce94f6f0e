/*
 * Supplies the steps from which tutorial scripts are put together. OnEnter starts an effect or
 * begins to watch something, Update reports the state without blocking, and OnExit takes back what
 * must not outlast the step. Some steps finish by themselves, while those that hold a state stay
 * in progress until they are stopped from outside. The aliases at the end bind each executable to
 * the arguments it is built from.
 */
#pragma once

#include "board/nodes/Receivers.h"
#include "board/nodes/Senders.h"
#include "framework/utils/SimpleButton.h"
#include "script/actions/WidgetActions.h"
#include "toolkit/screens/ScreenService.h"

// The actions on the game's screens, buttons, boards and match.
namespace Tutorial::inline Actions {

using HVUtils::Scripting::ActionOf;
using HVUtils::Scripting::ExecutionStatus;
using HVUtils::Scripting::IExecutable;
using HVUtils::Scripting::PerItemAction;
using HVUtils::Scripting::Wait;

// Shared base of the screen steps. Both handles are used unchecked, so the service and the screen
// must be set before a step runs.
class ScreenExecutable : public IExecutable {
public:
    ScreenExecutable(const Handle<ScreenManagement::ScreenService>& screenService,
                     const Handle<ScreenManagement::Screen>& screen)
        : _screenService(screenService), _screen(screen) {}

protected:
    bool IsOnTop() const { return _screenService->ScreenIsCurrentlyOnTop(_screen); }
    void Show() const { _screenService->Show(_screen); }

private:
    Handle<ScreenManagement::ScreenService> _screenService;
    Handle<ScreenManagement::Screen> _screen;
};

struct WaitScreenExecutable final : ScreenExecutable {
    using ScreenExecutable::ScreenExecutable;

    // The state is polled, not awaited as an event, so a screen that is already on top succeeds at
    // the first update.
    ExecutionStatus Update() override { return IsOnTop() ? ExecutionStatus::Success : ExecutionStatus::InProgress; }
};

struct ShowScreenExecutable final : ScreenExecutable {
    using ScreenExecutable::ScreenExecutable;

    void OnEnter() override { Show(); }
    // Success does not mean that the screen is on top yet. A script that depends on this follows
    // with the waiting step.
    ExecutionStatus Update() override { return ExecutionStatus::Success; }
};

/// Runs for as long as the screen stays on top. It fails if the screen is not there to begin with.
class OnScreenExecutable final : public ScreenExecutable {
public:
    using ScreenExecutable::ScreenExecutable;

    // The verdict on entry is stored because Update could not otherwise tell a screen that was
    // missing from one that has since left.
    void OnEnter() override { _executionStatus = IsOnTop() ? ExecutionStatus::InProgress : ExecutionStatus::Fail; }

    ExecutionStatus Update() override {
        // Just a step in progress can change, so Fail stays Fail, and Success stays even if the
        // screen comes back on top.
        if (_executionStatus == ExecutionStatus::InProgress && !IsOnTop())
            _executionStatus = ExecutionStatus::Success;
        return _executionStatus;
    }

private:
    ExecutionStatus _executionStatus = ExecutionStatus::InProgress;
};

// Fixes the button type; waiting and construction are inherited.
struct WaitButtonControllerClickExecutable final : HVUtils::Scripting::WaitClickExecutable<HVUtils::SimpleButton> {
    using WaitClickExecutable::WaitClickExecutable;
};

/// Gives the button back the state that it had on entry.
class DisableButtonControllerExecutable final : public IExecutable {
public:
    explicit DisableButtonControllerExecutable(const Handle<HVUtils::SimpleButton>& button) : _button(button) {}

    // Reads the old state and switches the button off in one step. Steps that overlap on one
    // button must exit in reverse order: the second has stored false, and the first holds the true
    // that should come back last.
    void OnEnter() override { _initialInteractable = std::exchange(_button->IsInteractable, false); }
    ExecutionStatus Update() override { return ExecutionStatus::InProgress; }

    void OnExit() override {
        // The button can be destroyed while the step runs, and then there is nothing to restore.
        if (_button)
            _button->IsInteractable = _initialInteractable;
    }

private:
    Handle<HVUtils::SimpleButton> _button;
    bool _initialInteractable = false;
};

/// The server holds the match for as long as this runs.
struct PauseGameExecutable final : IExecutable {
    void OnEnter() override;
    // It does not end by itself. Whatever runs it has to stop it, and OnExit then sends the
    // message that lets the match go on.
    ExecutionStatus Update() override { return ExecutionStatus::InProgress; }
    void OnExit() override;
};

/// Waits for the receiver's next global activation that passes the test. One that is there on entry does not count.
template <class... Args>
class WaitReceiverNodeExecutable final : public IExecutable {
public:
    using Receiver = Handle<Board::BasicReceiverNode<Args...>>;
    using Predicate = std::function<bool(const Args&...)>;

    // Without a predicate any activation is enough.
    explicit WaitReceiverNodeExecutable(const Receiver& receiver, Predicate predicate = nullptr)
        : _receiver(receiver), _predicate(std::move(predicate)) {}

    void OnEnter() override {
        _receiver->Subscribe(Board::Scope::Global, {this, &WaitReceiverNodeExecutable::OnSet});
        // Set after subscribing, so a Success reported during the subscription itself is wiped. It
        // also makes the step ready to be entered again.
        _status = ExecutionStatus::InProgress;
    }

    ExecutionStatus Update() override { return _status; }
    // The callback points at this object, so it must be removed with the same scope and method
    // before the object goes away.
    void OnExit() override { _receiver->Unsubscribe(Board::Scope::Global, {this, &WaitReceiverNodeExecutable::OnSet}); }

private:
    // A rejected value changes nothing: with a test for more than 3, a 2 keeps the step waiting
    // and a 5 completes it. A later 2 does not undo that.
    void OnSet(const Args&... value) {
        if (!_predicate || _predicate(value...))
            _status = ExecutionStatus::Success;
    }

    Receiver _receiver;
    Predicate _predicate;
    ExecutionStatus _status = ExecutionStatus::InProgress;
};

/// It succeeds at once and is then exited, so in a sequence it makes a pulse.
class ActivateSenderNodeExecutable final : public IExecutable {
public:
    explicit ActivateSenderNodeExecutable(const Handle<Board::SenderNode>& sender) : _sender(sender) {}

    // Uses the global scope, the one that WaitReceiverNodeExecutable listens on. OnExit must name
    // the same scope to switch off what was switched on here.
    void OnEnter() override { _sender->Activate(Board::Scope::Global); }
    ExecutionStatus Update() override { return ExecutionStatus::Success; }
    void OnExit() override { _sender->Deactivate(Board::Scope::Global); }

private:
    Handle<Board::SenderNode> _sender;
};

// The handles are listed in the order of the ScreenExecutable constructor, service first, which
// the screen steps inherit.
template <class Executable>
using ScreenAction = ActionOf<Executable, Handle<ScreenManagement::ScreenService>, Handle<ScreenManagement::Screen>>;

using WaitScreenAction = ScreenAction<WaitScreenExecutable>;
using ShowScreenAction = ScreenAction<ShowScreenExecutable>;
using OnScreenAction = ScreenAction<OnScreenExecutable>;

using DisableButtonControllerAction =
    PerItemAction<Wait::All, HVUtils::SimpleButton, DisableButtonControllerExecutable>;
using WaitButtonControllerClickAction =
    PerItemAction<Wait::First, HVUtils::SimpleButton, WaitButtonControllerClickExecutable>;

using PauseGameAction = ActionOf<PauseGameExecutable>;
using ActivateSenderNodeAction = ActionOf<ActivateSenderNodeExecutable, Handle<Board::SenderNode>>;
using WaitReceiverNodeAction = ActionOf<WaitReceiverNodeExecutable<>, Handle<Board::ReceiverNode>>;

// For receivers that carry one value. The test is an argument of the action here, while
// WaitReceiverNodeAction has none and accepts any activation.
template <class T>
using WaitValueReceiverNodeAction =
    ActionOf<WaitReceiverNodeExecutable<T>, Handle<Board::BaseReceiverNode<T>>, std::function<bool(const T&)>>;

} // namespace Tutorial::inline Actions
