/*
 * Filters the server's error message by reason and pulses an output on a match. The general node
 * has its reason set in the graph, while the promocode node fixes it in its constructor and reuses
 * the same filter.
 */
#pragma once

#include "protocol/messages/Errors.h"
#include "toolkit/ServerNodes.h"

namespace Nodes::Server::inline S2C {

/// Pulses when the server refuses a request for one reason.
class ServerErrorNode : public MessageNode<Protocol::S2CError> {
public:
    static void Describe(TypeBuilder<ServerErrorNode>& type) {
        type.Field("Reason", &ServerErrorNode::Reason).Required();
        type.Field("Error", &ServerErrorNode::Error);
    }

    Protocol::ErrorCode Reason{};
    Board::Output Error;

private:
    void OnMessage(const Protocol::S2CError& message) override {
        // Other reasons are dropped silently, so a graph needs one node for each reason it
        // handles.
        if (message.reason == Reason)
            Error.ActivateAndDeactivateInstantGlobal();
    }
};

class ServerPromocodeErrorNode final : public ServerErrorNode {
public:
    // Leaves out Reason, which the constructor below sets.
    static void Describe(TypeBuilder<ServerPromocodeErrorNode>& type) {
        type.Field("Error", &ServerPromocodeErrorNode::Error);
    }

    ServerPromocodeErrorNode() { Reason = Protocol::ErrorCode::INVALID_PROMOCODE; }
};

} // namespace Nodes::Server::inline S2C
