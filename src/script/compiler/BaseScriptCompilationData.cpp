/*
 * Parses scripts, resolves action names to overloads, and looks up the variables and events that
 * arguments name. Loading fills the converters and then the table of actions. Compile parses the
 * source and visits the tree, which calls back into Construct for each named action; FindMistake
 * calls Construct on the named actions directly and turns the exception into text. Both depend on
 * OnLoaded having run.
 */
#include "script/compiler/BaseScriptCompilationData.h"

#include "base/Quote.h"
#include "script/compiler/ArgumentVisitors.h"
#include "script/compiler/CompilerException.h"
#include "script/parsing/ScriptParser.h"

namespace HVUtils::Scripting {
namespace {

// Compares names exactly. Where several items share a name, the first in the list wins.
template <class T>
Handle<T> FindByName(const List<Handle<T>>& items, std::string_view name) {
    const auto item = std::ranges::find_if(items, [&](const Handle<T>& each) { return each->Name() == name; });
    return item == items.end() ? nullptr : *item;
}

template <class T>
std::string CollectionHelpText(std::string heading, const List<Handle<T>>& items) {
    std::string text = std::move(heading);
    for (const Handle<T>& item : items)
        text += Format("- {}\n", Excerpt(item->Name()));
    return text;
}

/// Builds each named action by itself, so that an error which has no span can be given that of its action.
void ConstructEach(const IGenericActionFactory& factory, const IAst& node) {
    // The action built here is dropped at once; only the exceptions matter. A parent is tried
    // before its children, so its error comes first.
    if (const auto* action = dynamic_cast<const GenericActionExpression*>(&node)) {
        try {
            factory.Construct(*action);
        } catch (const ArgumentError& error) {
            throw CompilerException(node, error.what());
        }
    }
    for (const auto& child : node.GetChildren())
        ConstructEach(factory, *child);
}

} // namespace

void BaseScriptCompilationData::Describe(TypeBuilder<BaseScriptCompilationData>& type) {
    type.Field("Variables", &BaseScriptCompilationData::Variables);
    type.Field("Events", &BaseScriptCompilationData::Events);
    type.Field("TagIndex", &BaseScriptCompilationData::TagIndex).Required();
}

void BaseScriptCompilationData::OnLoaded() {
    // Must precede InitActions: registering an action copies its converters out of this tuple, so
    // those registered earlier would hold empty ones.
    _converters = {MakeRef<FloatArgumentVisitor>(), MakeRef<StringArgumentVisitor>(),
                   MakeRef<TagTableEntryArgumentVisitor>(TagIndex), MakeRef<EventArgumentVisitor>(this),
                   MakeRef<VariableArgumentVisitor>(this)};
    InitActions();
}

Ref<IAction> BaseScriptCompilationData::Compile(std::string_view source) const {
    ActionExpressionCompiler compiler(*this);
    return ScriptParser(source).ReadScript()->AcceptVisitor(compiler);
}

std::optional<std::string> BaseScriptCompilationData::FindMistake(std::string_view source) const {
    try {
        // ConstructEach has already turned any ArgumentError into a CompilerException, which is
        // why there is no handler for it below.
        ConstructEach(*this, *ScriptParser(source).ReadScript());
        return std::nullopt;
    } catch (const HVUtils::Parsing::ParserException& error) {
        return error.Format(source);
    } catch (const CompilerException& error) {
        return error.Format(source);
    }
}

Ref<IAction> BaseScriptCompilationData::Construct(const GenericActionExpression& expression) const {
    const auto* overloads = _definitions.Find(expression.Name());
    if (!overloads)
        throw CompilerException(expression, "Unknown action: " + Excerpt(expression.Name()),
                                AvailableActionsHelpText());
    // A sole overload lets its own exception out, which says exactly what is wrong. With several,
    // no single failure explains the mismatch, so the general message below is used.
    if (overloads->Count() == 1)
        return overloads->front()->Construct(expression);

    // Tried in order of registration. A wrong argument count, a failed conversion or a throw from
    // the action's function all lead on to the next, so a narrower overload has to be registered
    // before a broader one that accepts the same arguments.
    for (const Ref<IGenericActionFactory>& overload : *overloads) {
        try {
            return overload->Construct(expression);
        } catch (const std::exception&) {
            // That is how an overload declines.
        }
    }
    throw CompilerException(expression, "No overload found for action " + Excerpt(expression.Name()),
                            AvailableActionsHelpText());
}

// The first use of a name creates its list. Registering a name again adds an alternative and does
// not replace the earlier one; for that, call RemoveActionDefinition first.
void BaseScriptCompilationData::AddOverload(const std::string& actionName,
                                            Ref<IGenericActionFactory> genericActionFactory) {
    _definitions[actionName].push_back(std::move(genericActionFactory));
}

VariableArgument BaseScriptCompilationData::GetVariableByName(std::string_view variableName) const {
    return FindByName(Variables, variableName);
}

EventArgument BaseScriptCompilationData::GetGameEventByName(std::string_view eventName) const {
    return FindByName(Events, eventName);
}

std::string BaseScriptCompilationData::AvailableEventsHelpText() const {
    return CollectionHelpText("Available HVUtils.Events.BaseGameEvent(s):\n", Events);
}

std::string BaseScriptCompilationData::AvailableVariablesHelpText() const {
    return CollectionHelpText("Available HVUtils.Binding.Variable(s):\n", Variables);
}

std::string BaseScriptCompilationData::AvailableActionsHelpText() const {
    std::string text = "Available actions:\n";
    for (const auto& [name, overloads] : _definitions)
        text += Format("- {}\n", name);
    return text;
}

} // namespace HVUtils::Scripting
