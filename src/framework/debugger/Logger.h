#pragma once

#include "base/Log.h"

namespace HVUtils::Debugger {

/// Where a logger's lines end up.
struct ILogHandler {
    virtual ~ILogHandler() = default;
    virtual void LogFormat(const LogEntry& entry) = 0;
};

/// Passes every line to two handlers in turn.
class CombinedLogHandler final : public ILogHandler {
public:
    CombinedLogHandler(Ref<ILogHandler> handler1, Ref<ILogHandler> handler2)
        : _handler1(std::move(handler1)), _handler2(std::move(handler2)) {}

    void LogFormat(const LogEntry& entry) override;

private:
    Ref<ILogHandler> _handler1;
    Ref<ILogHandler> _handler2;
};

/// Writes to one category of the debugger. Copies write to the same one; a default-made logger drops its lines.
class Logger {
public:
    Logger() = default;
    explicit Logger(Ref<ILogHandler> handler) : _handler(std::move(handler)) {}

    /// A logger whose lines start with "tag: ".
    Logger Tagged(std::string_view tag) const;

    template <class... Args>
    void Info(Pattern pattern, const Args&... args) const {
        Write(LogLevel::Info, Format(pattern, args...));
    }

    template <class... Args>
    void Warning(Pattern pattern, const Args&... args) const {
        Write(LogLevel::Warning, Format(pattern, args...));
    }

    template <class... Args>
    void Error(Pattern pattern, const Args&... args) const {
        Write(LogLevel::Error, Format(pattern, args...));
    }

    void LogException(const std::exception& error, const Trackable* context = nullptr) const;
    void Write(LogLevel level, std::string message, const Trackable* context = nullptr) const;

    explicit operator bool() const { return static_cast<bool>(_handler); }

private:
    Ref<ILogHandler> _handler;
    std::string _prefix;
};

} // namespace HVUtils::Debugger
