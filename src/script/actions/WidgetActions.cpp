#include "script/actions/WidgetActions.h"

#include "base/Log.h"
#include "engine/text/Utf8.h"

namespace HVUtils::Scripting {

void WaitButtonClickExecutable::OnEnter() {
    _status = ExecutionStatus::InProgress;
    _button->Clicked.Subscribe({this, &WaitButtonClickExecutable::OnButtonClick});
    Log::Info("[{0}] Waiting click on {1}", *this, _button);
}

void WaitButtonClickExecutable::OnButtonClick() {
    Log::Info("[{0}] Click on {1}", *this, _button);
    _status = ExecutionStatus::Success;
}

void WaitButtonClickExecutable::OnExit() {
    Log::Info("[{0}] No longer waiting click on {1}", *this, _button);
    if (_button)
        _button->Clicked.Unsubscribe({this, &WaitButtonClickExecutable::OnButtonClick});
}

WaitTextInputAction::WaitTextInputAction(Ref<Tags::ISelector<Engine::TextInput>> inputSelector, int minCharacters)
    : PerItemAction(std::move(inputSelector), [minCharacters](const std::string& text) {
          return std::ssize(Engine::DecodeUtf8(text)) >= minCharacters;
      }) {}

} // namespace HVUtils::Scripting
