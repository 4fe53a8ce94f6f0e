/*
 * Switches between named outputs, one for each state. Each incoming wire gets a port whose number
 * is its index in _wires, and the wire's name is the state that it turns on. Validate needs both
 * the wires and the states, so the names are compared there and not while a wire is connected.
 */
#include "board/nodes/logic/StateMachineNode.h"

#include "base/Quote.h"

namespace HVUtils::Board {

void StateMachineNode::Describe(TypeBuilder<StateMachineNode>& type) {
    type.Display("Стейт машина (State Machine)", Styles::Logic);
    type.Field("Outputs", &StateMachineNode::Outputs).Required();
}

void StateMachineNode::Validate(DataCheck& check) {
    for (const Wire& wire : _wires)
        if (!Outputs.Contains(wire.State))
            check.Error("the wire at {} names the unknown state {}", wire.Location, Quote(wire.State));
}

void StateMachineNode::OnPortActivated(const Scope& scope, int port, const Value& arg) {
    const std::string& state = _wires[port].State;
    // The other states go off before the new one comes on, so what follows the outputs does not
    // see two states on. A state that is entered again is not turned off first.
    for (auto& [name, output] : Outputs)
        if (name != state)
            output.Deactivate(scope);
    Outputs.At(state).Activate(scope, arg);
}

int StateMachineNode::ConnectPort(const std::string& name, const DataLocation& wire) {
    if (name.empty())
        throw DataError(wire, Format("name the state of {}", Quote(*this)));
    _wires.push_back({name, wire});
    // Two wires that name the same state get two ports, and both lead to it.
    return _wires.Count() - 1;
}

Output& StateMachineNode::FindOutput(const std::string& name, const DataLocation& wire) {
    if (!Outputs.Contains(name))
        throw DataError(wire, Format("{} has no state {}", Quote(*this), Quote(name)));
    return Outputs.At(name);
}

List<Handle<Node>> StateMachineNode::Successors() {
    List<Handle<Node>> successors;
    for (const auto& [name, output] : Outputs)
        for (const NodePortTarget& target : output.Targets)
            successors.push_back(target.Node);
    return successors;
}

} // namespace HVUtils::Board
