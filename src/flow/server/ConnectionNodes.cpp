/*
 * Exposes the state of the server connection to graphs, closes it on request, and repeats an
 * activation for as long as the connection is up. The repeating part is a coroutine that ends only
 * through its cancellation token.
 */
#include "flow/server/ConnectionNodes.h"

#include "network/Connection.h"

namespace Nodes::Server {

void ServerConnected::Describe(TypeBuilder<ServerConnected>& type) {
    type.Field("Connected", &ServerConnected::Connected);
}

void ServerConnected::Initialize() {
    Network::Connection::Instance()->Connected.Resubscribe({this, &ServerConnected::OnConnected});
    Network::Connection::Instance()->Disconnected.Resubscribe({this, &ServerConnected::OnDisconnected});
}

void ServerDisconnectNode::OnPortActivated(const Board::Scope&, int, const Value&) {
    Network::Connection::Instance()->Close();
}

void ServerRepeatIfConnectedNode::Describe(TypeBuilder<ServerRepeatIfConnectedNode>& type) {
    type.Field("Output", &ServerRepeatIfConnectedNode::Output);
    type.Field("NotConnectedDelaySeconds", &ServerRepeatIfConnectedNode::NotConnectedDelaySeconds);
    type.Field("ConnectedDelaySeconds", &ServerRepeatIfConnectedNode::ConnectedDelaySeconds);
}

void ServerRepeatIfConnectedNode::OnPortActivated(const Board::Scope& scope, int, const Value& arg) {
    // The task is not kept, so the token is the one means of stopping the loop. Renewing the
    // source also replaces the token of an earlier loop.
    Repeat(scope, arg, _cancellationTokenSource.Renew());
}

// Scope and value are taken by copy because the coroutine outlives the call that started it;
// references would dangle after the first wait.
Task<> ServerRepeatIfConnectedNode::Repeat(Board::Scope scope, Value value, CancellationToken token) {
    try {
        for (;;) {
            const bool isConnected = Network::Connection::Instance()->IsConnected();
            if (isConnected)
                Output.Activate(scope, value);
            // With the defaults, a live link repeats every 5 seconds and a dead one is checked
            // again after 1. Cancelling takes effect in this wait and leads to the handler below,
            // which turns the output off.
            co_await Delay(isConnected ? ConnectedDelaySeconds : NotConnectedDelaySeconds, token);
        }
    } catch (const CancelledError&) {
        Output.Deactivate(scope);
    }
}

} // namespace Nodes::Server
