/*
 * Routes the two ports of an equality node into its combined input, which holds the arguments and
 * reports back through the handler methods in the header. The comparison itself is not made here,
 * and activations on other ports are ignored.
 */
#include "board/nodes/logic/EqualityNodes.h"

namespace HVUtils::Board {

void BaseEqualityNode::Describe(TypeBuilder<BaseEqualityNode>& type) {
    type.Port("A", APort);
    type.Port("B", BPort);
    type.Field("Result", &BaseEqualityNode::Result);
}

void BaseEqualityNode::OnPortActivated(const Scope& scope, int port, const Value& arg) {
    if (port == APort)
        _args.ActivateA(scope, arg);
    else if (port == BPort)
        _args.ActivateB(scope, arg);
}

void BaseEqualityNode::OnPortDeactivated(const Scope& scope, int port) {
    if (port == APort)
        _args.DeactivateA(scope);
    else if (port == BPort)
        _args.DeactivateB(scope);
}

void EqualsNode::Describe(TypeBuilder<EqualsNode>& type) {
    // `Base` brings in the ports and `Result`, so a new comparison adds only its name and its
    // `Check`.
    type.Base<BaseEqualityNode>();
    type.Display("Равны == (Equals)", Styles::Logic);
}

void NotEqualsNode::Describe(TypeBuilder<NotEqualsNode>& type) {
    type.Base<BaseEqualityNode>();
    type.Display("Не равны != (NotEquals)", Styles::Logic);
}

} // namespace HVUtils::Board
