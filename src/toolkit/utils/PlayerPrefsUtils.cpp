/*
 * Stores 64-bit integers in string preferences and parses them back, falling to the caller's
 * default when no number can be read.
 */
#include "toolkit/utils/PlayerPrefsUtils.h"

#include "base/Strings.h"
#include "engine/os/Preferences.h"

void PlayerPrefsUtils::SetLong(std::string_view key, std::int64_t value) {
    Engine::Preferences::SetString(key, std::to_string(value));
}

std::int64_t PlayerPrefsUtils::GetLong(std::string_view key, std::int64_t defaultValue) {
    const std::string stored = Engine::Preferences::GetString(key);
    std::string_view text = Strings::Trim(stored);
    // One leading plus is dropped, so "+5" is parsed as "5", but "+-5" is left whole so that it
    // cannot turn into -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return Strings::Parse<std::int64_t>(text).value_or(defaultValue);
}
