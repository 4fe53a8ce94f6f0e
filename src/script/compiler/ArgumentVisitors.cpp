/*
 * Looks up names from scripts among tags, events and variables, and rejects arguments of the wrong
 * kind. A CompilerException carries the argument's own position, and for unknown names a list of
 * the known ones. An ArgumentError carries no position; BaseScriptCompilationData supplies that of
 * the whole action when it searches a script for mistakes.
 */
#include "script/compiler/ArgumentVisitors.h"

#include "base/Quote.h"
#include "script/compiler/CompilerException.h"

namespace HVUtils::Scripting {

float FloatArgumentVisitor::VisitString(const StringArgument& argument) const {
    throw ArgumentError(Format("String value {} is not a float", Excerpt(argument.Value)));
}

TagArgument TagTableEntryArgumentVisitor::VisitString(const StringArgument& argument) const {
    // The last '#' separates the two parts, so a tag's name may itself contain one: "a#b#Close" is
    // the tag "a#b" with the filter "Close".
    const auto hash = argument.Value.rfind('#');
    // Without a '#', `hash` is npos and this takes the whole string.
    const std::string name = argument.Value.substr(0, hash);
    const Ref<Tags::TagTableEntry> entry = _table->GetEntryByName(name);
    if (!entry) {
        std::string help = "Available objects:\n";
        for (const std::string& known : _table->Names())
            help += Format("\t-{}\n", Excerpt(known));
        throw CompilerException(argument, Format("There is no object {} in {}", Quote(name), _table->Name()), help);
    }
    if (hash == std::string::npos)
        return MakeRef<Tags::TagTableLookup>(entry);
    // "menu#" also comes here, with an empty filter, and not to the plain lookup above.
    return MakeRef<Tags::FilteredTagTableLookup>(entry, argument.Value.substr(hash + 1));
}

TagArgument TagTableEntryArgumentVisitor::VisitNumber(const NumberArgument& argument) const {
    throw CompilerException(argument, Format("String expected, but got {0} ", argument.AsString()));
}

EventArgument EventArgumentVisitor::VisitString(const StringArgument& argument) const {
    // An empty handle means that no event has this name, and falls through to the error.
    if (const EventArgument event = _data->GetGameEventByName(argument.Value))
        return event;
    throw CompilerException(argument, "There is no GameEvent " + Excerpt(argument.Value),
                            _data->AvailableEventsHelpText());
}

EventArgument EventArgumentVisitor::VisitNumber(const NumberArgument& argument) const {
    throw CompilerException(argument, Format("GameEvent expected, but got {0}", argument.AsString()));
}

VariableArgument VariableArgumentVisitor::VisitString(const StringArgument& argument) const {
    if (const VariableArgument variable = _data->GetVariableByName(argument.Value))
        return variable;
    throw CompilerException(argument, "There is no Variable " + Excerpt(argument.Value),
                            _data->AvailableVariablesHelpText());
}

VariableArgument VariableArgumentVisitor::VisitNumber(const NumberArgument& argument) const {
    throw ArgumentError(Format("Variable expected, but got {0}", argument.AsString()));
}

} // namespace HVUtils::Scripting
