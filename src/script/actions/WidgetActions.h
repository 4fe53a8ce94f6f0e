#pragma once

#include "base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "script/execution/ObservableSelectorExecutable.h"

// Actions on the UI's standard buttons and text inputs.
namespace HVUtils::Scripting::inline Execution {

/// Waits for a click. Its log lines bear the name of the class that derives from it.
template <class Button>
class WaitClickExecutable : public IExecutable {
public:
    explicit WaitClickExecutable(const Handle<Button>& button) : _button(button) {}

    void OnEnter() override {
        _status = ExecutionStatus::InProgress;
        _button->Clicked.Subscribe({this, &WaitClickExecutable::OnButtonClick});
        Log::Info("[{0}] Waiting click on {1}", *this, _button);
    }

    ExecutionStatus Update() override { return _status; }

    void OnExit() override {
        Log::Info("[{0}] No longer waiting click on {1}", *this, _button);
        if (_button)
            _button->Clicked.Unsubscribe({this, &WaitClickExecutable::OnButtonClick});
    }

private:
    void OnButtonClick() {
        Log::Info("[{0}] Click on {1}", *this, _button);
        _status = ExecutionStatus::Success;
    }

    Handle<Button> _button;
    ExecutionStatus _status = ExecutionStatus::InProgress;
};

struct WaitButtonClickExecutable final : WaitClickExecutable<Engine::Button> {
    using WaitClickExecutable::WaitClickExecutable;
};

/// Keeps a button from being used while it runs, and then gives it back the state that it had on entry.
class DisableButtonExecutable final : public IExecutable {
public:
    explicit DisableButtonExecutable(const Handle<Engine::Button>& button) : _button(button) {}

    void OnEnter() override {
        _initialInteractable = _button->IsInteractable();
        _button->SetInteractable(false);
    }

    ExecutionStatus Update() override { return ExecutionStatus::InProgress; }

    void OnExit() override {
        if (_button)
            _button->SetInteractable(_initialInteractable);
    }

private:
    Handle<Engine::Button> _button;
    bool _initialInteractable = false;
};

/// Succeeds at an update at which the input's text is valid.
class WaitValidTextInputExecutable final : public IExecutable {
public:
    using Validator = std::function<bool(const std::string&)>;

    WaitValidTextInputExecutable(const Handle<Engine::TextInput>& inputField, Validator validator)
        : _inputField(inputField), _inputIsValid(std::move(validator)) {}

    /// A field that is gone keeps the verdict on its last text.
    ExecutionStatus Update() override {
        if (_inputField)
            _status = _inputIsValid(_inputField->Text()) ? ExecutionStatus::Success : ExecutionStatus::InProgress;
        return _status;
    }

private:
    Handle<Engine::TextInput> _inputField;
    Validator _inputIsValid;
    ExecutionStatus _status = ExecutionStatus::InProgress;
};

} // namespace HVUtils::Scripting::inline Execution

namespace HVUtils::Scripting::inline Actions {

using WaitButtonClickAction = PerItemAction<Wait::First, Engine::Button, WaitButtonClickExecutable>;
using DisableButtonAction = PerItemAction<Wait::All, Engine::Button, DisableButtonExecutable>;

struct WaitTextInputAction final : PerItemAction<Wait::First, Engine::TextInput, WaitValidTextInputExecutable,
                                                 WaitValidTextInputExecutable::Validator> {
    WaitTextInputAction(Ref<Tags::ISelector<Engine::TextInput>> inputSelector, int minCharacters);
};

} // namespace HVUtils::Scripting::inline Actions
