/*
 * Describes analytics events whose names may hold placeholders, checks them as data, and sends
 * them. Both ways of triggering fill in the name through the cached template and FormatParam, then
 * hand it to AnalyticsManager.
 */
#include "toolkit/analytics/AnalyticsEvent.h"

#include "base/Quote.h"
#include "engine/Core.h"
#include "engine/text/Utf8.h"

namespace Analytics {

void EventParameterDefinition::Describe(TypeBuilder<EventParameterDefinition>& type) {
    type.Field("Name", &EventParameterDefinition::Name);
    type.Field("Type", &EventParameterDefinition::Type);
}

void AnalyticsEvent::Describe(TypeBuilder<AnalyticsEvent>& type) {
    type.Field("EventName", &AnalyticsEvent::EventName);
    type.Field("Parameters", &AnalyticsEvent::Parameters);
}

void AnalyticsEvent::Validate(DataCheck& check) {
    // Nothing else is checked for an empty name, so it yields one error.
    if (EventName.empty())
        return check.Error("Event name is empty");

    const Template name = Template::FromString(EventName);
    name.ForEachArg([&](const std::string& placeholder) {
        if (std::ranges::count(Parameters, placeholder, &EventParameterDefinition::Name) == 0)
            check.Error("Argument of event {} is not defined in parameter list", Excerpt(Name()));
    });
    // Placeholders are rendered as their own names, so 6 literal characters and a placeholder
    // "level" count as 11. The values put in at run time can make the sent name longer or shorter.
    if (name.Render(std::identity()).size() > 40)
        check.Error("Event name too long (>40)");
    for (const char c : Name())
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            check.Error("Event \"{0}\" contains invalid char \"{1}\"", Name(), c);
}

void AnalyticsEvent::Trigger(EventParameters& args) {
    // The name has to be rendered before the loop below removes the arguments that only it uses. A
    // placeholder without a value becomes empty.
    const std::string name = NameTemplate().Render([&](const std::string& placeholder) {
        const Value* value = args.Find(placeholder);
        return value ? FormatParam(*value) : std::string();
    });
    for (const EventParameterDefinition& parameter : Parameters)
        if (parameter.Type == EventParameterType::ArgumentOnly)
            args.Remove(parameter.Name);
    AnalyticsManager::TriggerEvent(name, args);
}

void AnalyticsEvent::TriggerWithSingleArg(const Value& arg) {
    AnalyticsManager::TriggerEvent(NameTemplate().Render([&](const std::string& placeholder) {
        // Only the first declared parameter receives the argument; other placeholders become
        // empty, and the event is sent without parameters.
        return !Parameters.empty() && Parameters[0].Name == placeholder ? FormatParam(arg) : std::string();
    }));
}

std::string AnalyticsEvent::FormatParam(const Value& value) {
    // Decoding first means that a symbol of several bytes becomes one underscore, not several.
    // "Level 3-B" turns into "level_3_b".
    std::u32string characters = Engine::DecodeUtf8(value.ToString());
    for (char32_t& character : characters)
        character = Engine::IsLetterOrDigit(character) ? Engine::ToLower(character) : U'_';
    return Engine::EncodeUtf8(characters);
}

const Template& AnalyticsEvent::NameTemplate() {
    // The name is parsed once, so a change to EventName after the first use has no effect.
    if (!_template)
        _template = Template::FromString(EventName);
    return *_template;
}

void AnalyticsUserProperty::Describe(TypeBuilder<AnalyticsUserProperty>& type) {
    // The data calls this field Name, although the member is PropertyName.
    type.Field("Name", &AnalyticsUserProperty::PropertyName);
}

} // namespace Analytics
