#pragma once

#include "base/Event.h"
#include "base/Format.h"

NAMED_ENUM(LogLevel, Info, Warning, Error, Exception);

struct LogEntry {
    LogLevel Level;
    std::string Message;
    /// The text form of the object that the line is about; empty when there is none.
    std::string Context;
};

/// The one log. Any thread may write to it. Lines go to standard error and, on the main thread, to `Written`.
namespace Log {

void Write(LogLevel level, std::string message, const Trackable* context = nullptr);

template <class... Args>
void Info(Pattern pattern, const Args&... args) {
    Write(LogLevel::Info, Format(pattern, args...));
}

template <class... Args>
void Warning(Pattern pattern, const Args&... args) {
    Write(LogLevel::Warning, Format(pattern, args...));
}

template <class... Args>
void Error(Pattern pattern, const Args&... args) {
    Write(LogLevel::Error, Format(pattern, args...));
}

template <class... Args>
void Info(const Trackable& context, Pattern pattern, const Args&... args) {
    Write(LogLevel::Info, Format(pattern, args...), &context);
}

template <class... Args>
void Warning(const Trackable& context, Pattern pattern, const Args&... args) {
    Write(LogLevel::Warning, Format(pattern, args...), &context);
}

template <class... Args>
void Error(const Trackable& context, Pattern pattern, const Args&... args) {
    Write(LogLevel::Error, Format(pattern, args...), &context);
}

void Exception(const std::exception& error, const Trackable* context = nullptr);

/// Runs `action`, and logs what it throws instead of passing it on. False when it threw.
template <class Action>
bool Guard(const Trackable* context, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Exception(error, context);
        return false;
    }
}

/// Main thread only. It outlives a run of the application, so subscribe with a target.
Event<LogEntry>& Written();

/// Raises `Written` for the lines that other threads have logged. The frame loop calls it.
void DeliverQueued();

/// Lines below this level stay off standard error.
void SetEchoLevel(LogLevel level);

} // namespace Log
