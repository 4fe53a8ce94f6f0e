#pragma once

#include <string>
#include <string_view>

bool IsValidUtf8(std::string_view text);

/// Replaces each malformed sequence with U+FFFD.
std::string RepairUtf8(std::string_view text);

/// True for control and format characters, which have no shape of their own: a tab or a line break, an escape that
/// drives a terminal, a zero width space, or a mark that turns the text around it right to left.
bool IsInvisible(char32_t character);

/// The text repaired as `RepairUtf8` does, with each invisible character but those in `kept` (such as a tab) shown as
/// '?', so that nothing in it can steer, reorder or hide what is written around it.
std::string Printable(std::string_view text, std::string_view kept = {});
