#pragma once

#include "board/binding/Variable.h"
#include "framework/events/GameEvent.h"
#include "framework/tags/AllExceptSelector.h"
#include "framework/tags/TagTable.h"
#include "framework/tags/TagTableLookup.h"
#include "script/compiler/ActionFactory.h"

namespace HVUtils::Scripting {

// With `float` and `std::string`, the kinds of argument that an action can take.
using TagArgument = Ref<Tags::ITagTableLookup>;
using EventArgument = Handle<HVUtils::Events::BaseGameEvent>;
using VariableArgument = Handle<Binding::Variable<>>;

/// The script compiler and its table of actions, with the variables, events and tags that scripts may name. A host
/// overrides `InitActions` to extend the table.
class BaseScriptCompilationData : public Asset, public IGenericActionFactory {
public:
    static void Describe(TypeBuilder<BaseScriptCompilationData>& type);

    /// Throws a `ParserException`, a `CompilerException`, or an `ArgumentError` for an argument of the wrong kind.
    Ref<IAction> Compile(std::string_view source) const;

    /// Why a script does not compile, with the line at fault; nothing when it does.
    std::optional<std::string> FindMistake(std::string_view source) const;

    /// Of several overloads, the first that accepts the arguments.
    Ref<IAction> Construct(const GenericActionExpression& expression) const override;

    // Empty when there is none of that name.
    VariableArgument GetVariableByName(std::string_view variableName) const;
    EventArgument GetGameEventByName(std::string_view eventName) const;

    std::string AvailableEventsHelpText() const;
    std::string AvailableVariablesHelpText() const;

    List<VariableArgument> Variables;
    List<EventArgument> Events;
    Handle<Tags::TagTable> TagIndex;

protected:
    void OnLoaded() override;

    /// Registers the standard actions.
    virtual void InitActions();

    void AddOverload(const std::string& actionName, Ref<IGenericActionFactory> genericActionFactory);
    void RemoveActionDefinition(const std::string& actionName) { _definitions.Remove(actionName); }

    /// Adds an overload whose arguments are the parameters of `factory`, taken by value.
    template <class Factory>
    void AddActionDefinition(const std::string& actionName, Factory factory) {
        AddDeduced(actionName, std::function(std::move(factory)));
    }

    /// The components of every tagged object, but for those of one tag.
    template <class T>
    Ref<Tags::ISelector<T>> AllTaggedExcept(const TagArgument& tag) const {
        const Tags::TagTableLookup all(TagIndex->AllObjectsEntry);
        return MakeRef<Tags::AllExceptSelector<T>>(all.ToComponentSelector<T>(), tag->ToComponentSelector<T>());
    }

private:
    template <class Action, class... Ts>
    void AddDeduced(const std::string& actionName, std::function<Action(Ts...)> factory) {
        AddOverload(actionName,
                    MakeRef<ActionFactory<Ts...>>(std::move(factory), std::get<Converter<Ts>>(_converters)...));
    }

    std::string AvailableActionsHelpText() const;

    template <class T>
    using Converter = Ref<IArgumentVisitor<T>>;

    std::tuple<Converter<float>, Converter<std::string>, Converter<TagArgument>, Converter<EventArgument>,
               Converter<VariableArgument>>
        _converters;
    OrderedMap<std::string, List<Ref<IGenericActionFactory>>> _definitions;
};

} // namespace HVUtils::Scripting
