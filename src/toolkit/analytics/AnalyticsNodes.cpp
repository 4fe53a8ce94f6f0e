/*
 * Connects board ports to analytics assets. `ConnectPort` turns a port's name into a number while
 * wiring, and `OnPortActivated` uses that number as an index into the event's parameters. Values
 * gather in `_parameterValues` across activations until the set is complete.
 */
#include "toolkit/analytics/AnalyticsNodes.h"

#include "base/Quote.h"
#include "base/Strings.h"

namespace Analytics {

void SendAnalyticsEventNode::Describe(TypeBuilder<SendAnalyticsEventNode>& type) {
    type.Field("Event", &SendAnalyticsEventNode::Event).Required();
}

// An empty name stands for port 0. The number's range is not checked here; `OnPortActivated`
// stores nothing for a port outside the list.
int SendAnalyticsEventNode::ConnectPort(const std::string& name, const DataLocation& wire) {
    if (const auto port = name.empty() ? 0 : Strings::Parse<int>(name))
        return *port;
    throw DataError(wire,
                    Format("the ports of {} are its event's parameters by number, not {}", Quote(*this), Quote(name)));
}

void SendAnalyticsEventNode::OnPortActivated(const Board::Scope&, int port, const Value& arg) {
    const List<EventParameterDefinition>& parameters = Event->GetParameters();
    if (!arg.HasValue() || parameters.empty())
        return Event->Trigger();
    // Keyed by parameter name, so a repeated port overwrites: with two parameters, activations on
    // ports 0, 0, 1 send once, with the second value of port 0.
    if (port >= 0 && port < parameters.Count())
        _parameterValues[parameters[port].Name] = arg;
    if (_parameterValues.Count() == parameters.Count()) {
        // Emptied before the send, because `Trigger` removes entries from the map it gets and the
        // next event must start collecting from nothing.
        EventParameters complete = std::exchange(_parameterValues, {});
        Event->Trigger(complete);
    }
}

void SetUserPropertyNode::Describe(TypeBuilder<SetUserPropertyNode>& type) {
    type.Field("Property", &SetUserPropertyNode::Property).Required();
}

void SetUserPropertyNode::OnPortActivated(const Board::Scope&, int, const Value& arg) {
    if (arg.HasValue())
        Property->Set(arg);
}

void UISendAnalyticsEventOnClick::Describe(TypeBuilder<UISendAnalyticsEventOnClick>& type) {
    type.Field("Event", &UISendAnalyticsEventOnClick::Event);
}

} // namespace Analytics
