#pragma once

#include <string>
#include <string_view>

bool IsValidUtf8(std::string_view text);

/// Replaces each malformed sequence with U+FFFD.
std::string RepairUtf8(std::string_view text);
