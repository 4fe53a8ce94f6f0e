#pragma once

#include "base/Utf8.h"

#include <string>
#include <string_view>

namespace Engine {

/// Removes the first character from a non-empty text and returns it. A malformed byte gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// What has no shape is what a quote and the log show as '?'.
using ::IsInvisible;

bool IsLetterOrDigit(char32_t character);
char32_t ToLower(char32_t character);

} // namespace Engine
