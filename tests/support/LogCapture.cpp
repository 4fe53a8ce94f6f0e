/*
 * Gathers log entries from construction to destruction, then turns those left above information
 * into test failures.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

LogCapture::LogCapture() {
    // Delivers earlier lines before the subscription, so that they are not counted against this
    // test.
    Log::DeliverQueued();
    Log::SetEchoLevel(std::getenv("TARNWICK_VERBOSE") ? LogLevel::Info : LogLevel::Warning);
    Log::Written().Subscribe({this, &LogCapture::Record});
}

LogCapture::~LogCapture() {
    // Lines still queued must be recorded before the check, or they would escape it.
    Log::DeliverQueued();
    for (const LogEntry& entry : _entries)
        if (entry.Level != LogLevel::Info)
            ADD_FAILURE() << Format("Unexpected {}: {} [{}]", entry.Level, entry.Message, entry.Context);
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        _entries, [&](const LogEntry& entry) { return entry.Message.find(text) != std::string::npos; }));
}

int LogCapture::Take(std::string_view text) {
    const int before = _entries.Count();
    // With five entries of which two match, three stay and 5 - 3 = 2 is returned.
    _entries.RemoveAll([&](const LogEntry& entry) { return entry.Message.find(text) != std::string::npos; });
    return before - _entries.Count();
}

void LogCapture::ForgetInformation() {
    _entries.RemoveAll([](const LogEntry& entry) { return entry.Level == LogLevel::Info; });
}
