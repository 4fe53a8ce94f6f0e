#pragma once

#include "board/NodeBases.h"
#include "engine/tasks/Task.h"

namespace Nodes::Server {

/// On while the link is up, which is before the login is complete.
class ServerConnected final : public Board::SourceNode {
public:
    static void Describe(TypeBuilder<ServerConnected>& type);

    void Initialize() override;

    Board::Output Connected;

private:
    void OnConnected() { Connected.ActivateGlobal(); }
    void OnDisconnected() { Connected.DeactivateGlobal(); }
};

class ServerDisconnectNode final : public Board::ActionNode {
public:
    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
};

/// Repeats its activation at intervals while the link is up. There is one loop for all scopes.
class ServerRepeatIfConnectedNode final : public Board::Node {
public:
    static void Describe(TypeBuilder<ServerRepeatIfConnectedNode>& type);

    void Initialize() override { _cancellationTokenSource.Cancel(); }
    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope&, int) override { _cancellationTokenSource.Cancel(); }

    Board::Output Output;
    float NotConnectedDelaySeconds = 1;
    float ConnectedDelaySeconds = 5;

private:
    Task<> Repeat(Board::Scope scope, Value value, CancellationToken token);

    CancellationSource _cancellationTokenSource;
};

} // namespace Nodes::Server
