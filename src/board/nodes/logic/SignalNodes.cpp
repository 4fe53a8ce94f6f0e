/*
 * Names the simple signal nodes, their ports and their fields for the data, and holds the code of
 * those that need more than a line. An activation comes in with a scope and a port, and the node
 * answers at once by turning its Output on or off. NotNode alone keeps a flag: Initialize clears
 * it and PostInitialize reads it, so an input that comes on between the two is noticed.
 */
#include "board/nodes/logic/SignalNodes.h"

namespace HVUtils::Board {

void DeactivatedNode::Describe(TypeBuilder<DeactivatedNode>& type) {
    type.Display("Deactivated", Styles::Logic);
    type.Port("Input", InputPort);
    type.Field("Output", &DeactivatedNode::Output);
}

void NotNode::Describe(TypeBuilder<NotNode>& type) {
    type.Base<DeactivatedNode>();
    type.Display("Не (Not)", Styles::Logic);
}

void NotNode::PostInitialize() {
    if (_isInputOn)
        Log::Warning(*this, "[NotNode] {} starts after its input came on", *this);
    Output.ActivateGlobal();
}

void NotNode::OnPortActivated(const Scope& scope, int port, const Value& arg) {
    // Just the global scope counts, as the output comes on globally: an input that is on in a
    // narrower scope raises no warning.
    if (scope.IsGlobal())
        _isInputOn = true;
    DeactivatedNode::OnPortActivated(scope, port, arg);
}

void NotNode::OnPortDeactivated(const Scope& scope, int port) {
    if (scope.IsGlobal())
        _isInputOn = false;
    DeactivatedNode::OnPortDeactivated(scope, port);
}

void GlobalNode::Describe(TypeBuilder<GlobalNode>& type) {
    type.Display("Глобально (Global)", Styles::Logic);
    type.Field("Output", &GlobalNode::Output);
}

void InitNode::Describe(TypeBuilder<InitNode>& type) {
    type.Display("Init", Styles::Logic);
    type.Field("Output", &InitNode::Output);
}

void InstantNode::Describe(TypeBuilder<InstantNode>& type) {
    type.Display("Instant", Styles::Logic);
    type.Field("Output", &InstantNode::Output);
}

void MemoryNode::Describe(TypeBuilder<MemoryNode>& type) {
    type.Display("Запомнить (Memory)", Styles::Logic);
    type.Port("Set", SetPort);
    type.Port("Reset", ResetPort);
    type.Field("Output", &MemoryNode::Output);
}

// Both ports act on the scope that they are activated in, and Set hands its value on to the
// output.
void MemoryNode::OnPortActivated(const Scope& scope, int port, const Value& arg) {
    if (port == SetPort)
        Output.Activate(scope, arg);
    else if (port == ResetPort)
        Output.Deactivate(scope);
}

} // namespace HVUtils::Board
