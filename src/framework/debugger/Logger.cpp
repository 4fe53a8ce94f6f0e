/*
 * Adds the logger's prefix to each message and hands the finished entry to its handler.
 */
#include "framework/debugger/Logger.h"

namespace HVUtils::Debugger {

void CombinedLogHandler::LogFormat(const LogEntry& entry) {
    _handler1->LogFormat(entry);
    _handler2->LogFormat(entry);
}

Logger Logger::Tagged(std::string_view tag) const {
    Logger tagged(_handler);
    // The new prefix replaces the old one: tagging a logger "A" and then "B" gives "B: ", not "A:
    // B: ".
    tagged._prefix = Format("{}: ", tag);
    return tagged;
}

void Logger::LogException(const std::exception& error, const Trackable* context) const {
    Write(LogLevel::Exception, DescribeException(error), context);
}

void Logger::Write(LogLevel level, std::string message, const Trackable* context) const {
    if (_handler)
        _handler->LogFormat({level, _prefix + std::move(message), context ? context->ToString() : std::string()});
}

} // namespace HVUtils::Debugger
