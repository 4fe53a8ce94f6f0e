/*
 * Passes analytics events and user properties to the debugger log first and then to the
 * subscribers of the matching event. The logger and both events sit in objects fetched through
 * `PerRun` at each use, so nothing here keeps a reference to them. An empty name ends in a
 * warning, before the log and the subscribers.
 */
#include "toolkit/analytics/AnalyticsManager.h"

#include "base/Log.h"
#include "base/PerRun.h"
#include "framework/debugger/Debugger.h"

namespace Analytics::AnalyticsManager {
namespace {

struct Bus {
    Event<std::string, EventParameters> EventTriggered;
    Event<std::string, std::string> UserPropertySet;
};

struct BusLog {
    HVUtils::Debugger::Logger Logger = HVUtils::Debugger::CreateLogger("Logs/Analytics");
};

} // namespace

void TriggerEvent(const std::string& name, const EventParameters& parameters) {
    if (name.empty())
        return Log::Warning("Triggering empty analytics event");
    // Name `buy` with price 5 gives `buy params: price=5 `; without parameters the line is the
    // bare name.
    std::string line = parameters.empty() ? name : name + " params: ";
    for (const auto& [key, value] : parameters)
        line += Format("{}={} ", key, value);
    PerRun<BusLog>().Logger.Info("{}", line);
    EventTriggered().Raise(name, parameters);
}

void SetUserProperty(const std::string& name, const std::string& value) {
    if (name.empty())
        return Log::Warning("Empty user property");
    PerRun<BusLog>().Logger.Info("{} = {}", name, value);
    UserPropertySet().Raise(name, value);
}

Event<std::string, EventParameters>& EventTriggered() {
    return PerRun<Bus>().EventTriggered;
}

Event<std::string, std::string>& UserPropertySet() {
    return PerRun<Bus>().UserPropertySet;
}

} // namespace Analytics::AnalyticsManager
