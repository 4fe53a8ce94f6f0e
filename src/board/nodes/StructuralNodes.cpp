/*
 * Describes the structural nodes: their titles, styles, outputs and the link from a portal entry
 * to its exit.
 */
#include "board/nodes/StructuralNodes.h"

namespace HVUtils::Board {

void LimitScopeNode::Describe(TypeBuilder<LimitScopeNode>& type) {
    type.Display("Limit Scope", Styles::Logic);
    type.Field("Output", &LimitScopeNode::Output);
}

void RerouteNode::Describe(TypeBuilder<RerouteNode>& type) {
    type.Display("Reroute");
    type.Field("Output", &RerouteNode::Output);
}

void PortalExitNode::Describe(TypeBuilder<PortalExitNode>& type) {
    type.Display("Портал - выход (portal exit)", Styles::Logic);
    type.Field("Exit", &PortalExitNode::Exit);
}

void PortalEnterNode::Describe(TypeBuilder<PortalEnterNode>& type) {
    type.Display("Портал - вход (portal enter)", Styles::Logic);
    // Required because the entry has no output of its own: every activation and deactivation goes
    // through `Target`, and so does the list of successors.
    type.Field("Target", &PortalEnterNode::Target).Required();
}

void DebugMonitorNode::Describe(TypeBuilder<DebugMonitorNode>& type) {
    type.Display("Debug Monitor", Styles::Debug);
}

} // namespace HVUtils::Board
