/*
 * Connects board variables to the node graph: getters publish a variable, setters and the toggle
 * write to it. The int and string nodes take their behaviour and fields from the templates in the
 * header and add only a display name. The bool getter has its own logic, because for it true and
 * false mean on and off rather than a value to pass along.
 */
#include "board/nodes/data/VariableNodes.h"

namespace HVUtils::Board {

void IntVariableGetterNode::Describe(TypeBuilder<IntVariableGetterNode>& type) {
    type.Base<BaseVariableGetterNode>();
    type.Display("Get Int Variable", Styles::Variable);
}

void StringVariableGetterNode::Describe(TypeBuilder<StringVariableGetterNode>& type) {
    type.Base<BaseVariableGetterNode>();
    type.Display("Get String Variable", Styles::Variable);
}

void IntVariableSetterNode::Describe(TypeBuilder<IntVariableSetterNode>& type) {
    type.Base<BaseVariableSetterNode>();
    type.Display("Set Int Variable", Styles::Variable);
}

void StringVariableSetterNode::Describe(TypeBuilder<StringVariableSetterNode>& type) {
    type.Base<BaseVariableSetterNode>();
    type.Display("Set String Variable", Styles::Variable);
}

void BoolVariableSetterNode::Describe(TypeBuilder<BoolVariableSetterNode>& type) {
    type.Base<BaseVariableSetterNode>();
    type.Display("Set Bool Variable", Styles::Variable);
}

void BoolVariableGetterNode::Describe(TypeBuilder<BoolVariableGetterNode>& type) {
    // The fields are registered here because this node does not derive from
    // `BaseVariableGetterNode`. `Variable` is not marked as required, hence the null test in
    // `PostInitialize`.
    type.Display("Get Bool Variable", Styles::Variable);
    type.Field("Value", &BoolVariableGetterNode::Value);
    type.Field("Variable", &BoolVariableGetterNode::Variable);
}

void BoolVariableGetterNode::PostInitialize() {
    if (!Variable)
        return;
    // `ValueChanged` reports assignments only, so a variable that is already true has to be read
    // once here. If it is false, nothing is sent.
    Variable->ValueChanged.Resubscribe({this, &BoolVariableGetterNode::OnValueChanged});
    if (Variable->Value())
        Value.ActivateGlobal();
}

void BoolVariableToggleNode::Describe(TypeBuilder<BoolVariableToggleNode>& type) {
    type.Display("Toggle Bool Variable", Styles::Variable);
    type.Field("Variable", &BoolVariableToggleNode::Variable).Required();
}

} // namespace HVUtils::Board
