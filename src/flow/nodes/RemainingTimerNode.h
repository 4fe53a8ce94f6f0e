#pragma once

#include "board/Node.h"
#include "engine/tasks/Task.h"

namespace Nodes {

/// Counts down to a timestamp of the server's (a 64-bit integer), per scope.
class RemainingTimerNode final : public Board::Node {
public:
    static void Describe(TypeBuilder<RemainingTimerNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope& scope, int port) override;

    Board::Output RemainingText;
    Board::Output Completed;
    /// Added to the timestamp.
    int GraceTimeSeconds = 0;

private:
    Task<> CountDown(Board::Scope scope, double end, CancellationToken token);

    std::unordered_map<Board::Scope, CancellationSource> _cancellationTokenSources;
};

} // namespace Nodes
