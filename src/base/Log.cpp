#include "base/Log.h"

#include "base/LogEcho.h"
#include "base/Utf8.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

namespace Log {
namespace {

constexpr std::size_t MaxQueuedLines = 1000;

const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<LogLevel> echoLevel = LogLevel::Info;
std::mutex queueMutex;
std::vector<LogEntry> queue;

} // namespace

void Echo(const LogEntry& entry) {
    if (entry.Level < echoLevel.load())
        return;
    std::string line = entry.Level == LogLevel::Info ? entry.Message : Format("{}: {}", entry.Level, entry.Message);
    if (!entry.Context.empty())
        line += Format(" [{}]", entry.Context);
    // Outside text must not be able to drive the terminal, nor reorder or hide a line.
    line = Printable(line, "\n\t") + '\n';
    std::fputs(line.c_str(), stderr);
}

void Write(LogLevel level, std::string message, const Trackable* context) {
    // Listeners keep the message as written, only valid; `Echo` makes what reaches a terminal printable.
    const LogEntry entry{level, RepairUtf8(message), RepairUtf8(context ? context->ToString() : "")};
    Echo(entry);
    if (std::this_thread::get_id() == mainThread)
        return Written().Raise(entry);
    const std::lock_guard lock(queueMutex);
    if (queue.size() < MaxQueuedLines)
        queue.push_back(entry);
}

void Exception(const std::exception& error, const Trackable* context) {
    Write(LogLevel::Exception, DescribeException(error), context);
}

Event<LogEntry>& Written() {
    static Event<LogEntry> written;
    return written;
}

void DeliverQueued() {
    std::vector<LogEntry> entries;
    {
        const std::lock_guard lock(queueMutex);
        entries.swap(queue);
    }
    for (const LogEntry& entry : entries)
        Written().Raise(entry);
}

void SetEchoLevel(LogLevel level) {
    echoLevel = level;
}

} // namespace Log
