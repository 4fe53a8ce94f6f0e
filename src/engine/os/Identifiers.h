#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// A random GUID from the system's secure source: lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string NewGuid();

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::span<const uint8_t> bytes);
std::string Md5Hex(std::string_view text);

} // namespace Engine
