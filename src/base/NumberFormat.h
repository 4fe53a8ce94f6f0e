#pragma once

#include <string>
#include <string_view>

// The number formats that data gives:
// - "" or "G": the shortest text that reads back as the number.
// - "N2", "F2", "P0", "D3": grouped, fixed, per cent, zero-padded. The count is optional.
// - a pattern such as "0.0#", "#,0" or "x0.#%": `0` is a digit, `#` one that may be left out, a comma asks for
//   groups, a per cent sign multiplies by 100, and the text before and after the digits is kept.

bool IsNumberFormat(std::string_view format);

/// Throws a `FormatError` for an unknown format. Halves round to the even digit.
std::string FormatNumber(int number, std::string_view format, std::string_view groupSeparator = ",");
std::string FormatNumber(float number, std::string_view format, std::string_view groupSeparator = ",");
