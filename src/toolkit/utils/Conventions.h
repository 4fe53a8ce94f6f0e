#pragma once

#include <chrono>
#include <string>

namespace Conventions {

/// What follows each number of a countdown, in the language shown.
struct TimeUnits {
    std::string Days = "d";
    std::string Hours = "h";
    std::string Minutes = "m";
    std::string Seconds = "s";
};

/// A countdown's text: "45s" under a minute, and from there "1m", "5h 03m", "1d 00h 05m".
std::string TimespanToString(std::chrono::duration<double> span, const TimeUnits& units = {});

} // namespace Conventions
