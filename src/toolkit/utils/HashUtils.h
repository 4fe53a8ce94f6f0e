#pragma once

#include "engine/os/Identifiers.h"

namespace HashUtils {

/// 32 lower-case hexadecimal digits.
inline std::string Md5HashOf(std::span<const std::uint8_t> bytes) {
    return Engine::Md5Hex(bytes);
}

} // namespace HashUtils
