/*
 * Defines the text input wait whose validator asks for a minimum length.
 */
#include "script/actions/WidgetActions.h"

#include "engine/text/Utf8.h"

namespace HVUtils::Scripting {

WaitTextInputAction::WaitTextInputAction(Ref<Tags::ISelector<Engine::TextInput>> inputSelector, int minCharacters)
    : PerItemAction(std::move(inputSelector), [minCharacters](const std::string& text) {
          // Decoding first makes the count one of characters, not of UTF-8 bytes: "é" takes two
          // bytes but counts once.
          return std::ssize(Engine::DecodeUtf8(text)) >= minCharacters;
      }) {}

} // namespace HVUtils::Scripting
