#pragma once

#include <cstdint>
#include <string_view>

/// 64-bit preferences, stored as decimal text.
namespace PlayerPrefsUtils {

void SetLong(std::string_view key, std::int64_t value);
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);

} // namespace PlayerPrefsUtils
