#pragma once

#include "base/List.h"
#include "base/Log.h"

/// Records the log while it lives, and fails the test on any warning or error that the test has not taken. Information
/// stays off standard error unless TARNWICK_VERBOSE is set.
class LogCapture : public Trackable {
public:
    LogCapture();
    ~LogCapture() override;

    /// How many lines contain the text.
    int Count(std::string_view text) const;

    /// Marks the lines that contain the text as expected and forgets them. Returns how many there were.
    int Take(std::string_view text);

    /// Forgets the information lines, which a long run would otherwise pile up. Warnings and errors stay to be checked.
    void ForgetInformation();

    const List<LogEntry>& Entries() const { return _entries; }

private:
    void Record(const LogEntry& entry) { _entries.push_back(entry); }

    List<LogEntry> _entries;
};
