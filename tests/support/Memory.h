#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

/// What this process holds, by a line of its status: "VmRSS:" for the memory that it holds now, "VmHWM:" for the most
/// since the mark was last started again.
inline long MemoryMegabytes(std::string_view line) {
    std::ifstream stream("/proc/self/status");
    const std::string status{std::istreambuf_iterator<char>(stream), {}};
    const auto at = status.find(line);
    return at == std::string::npos ? 0 : std::stol(status.substr(at + line.size())) >> 10;
}

/// Starts the high-water mark again from what the process holds now.
inline void RestartPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
