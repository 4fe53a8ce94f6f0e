#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

/// Runs every registered benchmark several times, interleaved so that a busy machine slows them alike, and gives each
/// one's best CPU time for an iteration in nanoseconds, by name. The usual table goes to standard error.
std::map<std::string, double> RunBenchmarks();

/// Prints the "name value" line that scripts/bench collects.
void PrintFigure(std::string_view name, double value);

/// How often this thread has called operator new.
int64_t AllocationCount();
