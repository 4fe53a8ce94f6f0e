#pragma once

struct LogEntry;

namespace Log {

/// Writes a line to standard error alone, without raising `Written`.
void Echo(const LogEntry& entry);

} // namespace Log
