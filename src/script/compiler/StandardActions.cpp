/*
 * Fills the table with the standard actions. Each entry pairs a script name with a function whose
 * parameter types decide how the arguments are converted, so changing a parameter's type changes
 * what scripts may write. The helpers receive events and variables of unspecified type, narrow
 * them, and throw an ArgumentError if the type does not fit; those for tags turn the tag into a
 * selector.
 */
#include "base/Quote.h"
#include "script/actions/ControlActions.h"
#include "script/actions/ObjectActions.h"
#include "script/actions/StateActions.h"
#include "script/actions/WidgetActions.h"
#include "script/compiler/BaseScriptCompilationData.h"

namespace HVUtils::Scripting {

using Binding::Variable;
using Engine::Button;

namespace {

Ref<IAction> SendEvent(EventArgument event) {
    // The cast is empty for an event that carries a payload, since a script has no way to supply
    // one here.
    if (const auto plain = event.As<Events::GameEvent<>>())
        return MakeRef<InvokeGameEventAction>(plain);
    throw ArgumentError(Format("GameEvent {} should be a basic GameEvent without arguments.", Excerpt(event->Name())));
}

/// Despite the action's name, a value equal to the target passes.
Ref<IAction> WaitVariable(VariableArgument variable, float target) {
    // The parameter is `auto` so that one lambda serves both float and int variables. With a
    // target of 3, an int of 2 keeps waiting and 3 passes.
    const auto reached = [target](auto value) { return static_cast<float>(value) >= target; };
    if (const auto number = variable.As<Variable<float>>())
        return MakeRef<WaitVariableValueAction<float>>(number, reached);
    if (const auto number = variable.As<Variable<int>>())
        return MakeRef<WaitVariableValueAction<int>>(number, reached);
    throw ArgumentError(Format("Variable {} is not a number variable", Quote(variable->Name())));
}

// The variable is false only while the action runs; SetVariableExecutable then puts the earlier
// value back.
Ref<IAction> WithFalse(VariableArgument variable) {
    if (const auto flag = variable.As<Variable<bool>>())
        return MakeRef<SetVariableAction<bool>>(flag, false);
    throw ArgumentError(Format("Variable {} is not a boolean variable", Quote(variable->Name())));
}

template <class Action>
Ref<IAction> OnObjects(TagArgument tag) {
    return MakeRef<Action>(tag->ToGameObjectSelector());
}

template <class Action>
Ref<IAction> OnButtons(TagArgument tag) {
    return MakeRef<Action>(tag->ToComponentSelector<Button>());
}

} // namespace

void BaseScriptCompilationData::InitActions() {
    AddActionDefinition("wait", [](float seconds) { return MakeRef<WaitTimeAction>(seconds); });
    AddActionDefinition("wait-event", [](EventArgument event) { return MakeRef<WaitGameEventAction>(event); });
    AddActionDefinition("send-event", SendEvent);
    AddActionDefinition("disable", OnObjects<DisableGameObjectAction>);
    AddActionDefinition("disable-button", OnButtons<DisableButtonAction>);
    // Needs `this` because AllTaggedExcept reads the tag table, which it does each time the action
    // is built, not at registration.
    AddActionDefinition("disable-buttons-except",
                        [this](TagArgument tag) { return MakeRef<DisableButtonAction>(AllTaggedExcept<Button>(tag)); });
    AddActionDefinition("wait-enabled", OnObjects<WaitEnabledObjectAction>);
    AddActionDefinition("check-enabled", OnObjects<CheckEnabledObjectAction>);
    AddActionDefinition("wait-button", OnButtons<WaitButtonClickAction>);
    // The minimum of 1 means that any text that is not empty will do.
    AddActionDefinition("wait-text-input", [](TagArgument tag) {
        return MakeRef<WaitTextInputAction>(tag->ToComponentSelector<Engine::TextInput>(), 1);
    });
    AddActionDefinition("wait-variable-gt", WaitVariable);
    AddActionDefinition("with-false", WithFalse);
    // With no parameters, the factory demands an empty argument list.
    AddActionDefinition("fail", [] { return MakeRef<FailAction>(); });
}

} // namespace HVUtils::Scripting
