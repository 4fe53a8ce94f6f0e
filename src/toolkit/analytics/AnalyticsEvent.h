#pragma once

#include "engine/assets/Asset.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/analytics/Template.h"

namespace Analytics {

/// An `ArgumentOnly` value only goes into the name. The other two are sent alike.
NAMED_ENUM(EventParameterType, ArgumentOnly, StringParameter, NumberParameter);

struct EventParameterDefinition {
    static void Describe(TypeBuilder<EventParameterDefinition>& type);

    std::string Name;
    EventParameterType Type{};
};

/// An analytics event: a name with placeholders, and the parameters that fill them or travel with it.
class AnalyticsEvent final : public Asset {
public:
    static void Describe(TypeBuilder<AnalyticsEvent>& type);
    void Validate(DataCheck& check) override;

    /// Sends the name as it stands.
    void Trigger() const { AnalyticsManager::TriggerEvent(EventName); }

    /// Removes the `ArgumentOnly` values from `args`, and sends the rest.
    void Trigger(EventParameters& args);

    /// The value fills the first parameter's placeholder; no parameter is sent.
    void TriggerWithSingleArg(const Value& arg);

    const List<EventParameterDefinition>& GetParameters() const { return Parameters; }

    /// Letters and digits in lower case, and an underscore for everything else.
    static std::string FormatParam(const Value& value);

    std::string EventName;
    List<EventParameterDefinition> Parameters;

private:
    const Template& NameTemplate();

    std::optional<Template> _template;
};

class AnalyticsUserProperty final : public Asset {
public:
    static void Describe(TypeBuilder<AnalyticsUserProperty>& type);

    /// With the value's text form.
    void Set(const Value& value) const { AnalyticsManager::SetUserProperty(PropertyName, value.ToString()); }

    /// `Name` in data.
    std::string PropertyName;
};

} // namespace Analytics
