#pragma once

#include <chrono>
#include <string>

namespace Conventions {

/// A countdown's text: "45s" under a minute, and from there "1m", "5h 03m", "1d 00h 05m", with these letters in
/// every language.
std::string TimespanToString(std::chrono::duration<double> span);

} // namespace Conventions
