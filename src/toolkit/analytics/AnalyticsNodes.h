#pragma once

#include "board/NodeBases.h"
#include "toolkit/analytics/AnalyticsEvent.h"

namespace Analytics {

/// Has one port for each parameter of its event, numbered from 0, and sends the event once all have a value. An
/// activation without a value sends the plain event at once.
class SendAnalyticsEventNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<SendAnalyticsEventNode>& type);

    void Initialize() override { _parameterValues.clear(); }
    void OnPortActivated(const Board::Scope&, int port, const Value& arg) override;
    int ConnectPort(const std::string& name, const DataLocation& wire) override;

    Handle<AnalyticsEvent> Event;

private:
    EventParameters _parameterValues;
};

class SetUserPropertyNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<SetUserPropertyNode>& type);

    void OnPortActivated(const Board::Scope&, int, const Value& arg) override;

    Handle<AnalyticsUserProperty> Property;
};

/// Notes an event's name on a button. It does nothing by itself.
class UISendAnalyticsEventOnClick final : public Component {
public:
    static void Describe(TypeBuilder<UISendAnalyticsEventOnClick>& type);

    std::string Event;
};

} // namespace Analytics
