#pragma once

#include "board/NodeBases.h"
#include "engine/tasks/Task.h"

namespace Integration::Firebase {

/// Checks the services' dependencies on each activation, until a check has succeeded in this run.
class FirebaseInitNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<FirebaseInitNode>& type);

    void OnPortActivated(const Board::Scope&, int, const Value&) override { InitializeFirebase(); }

    Board::Output Ready;
    Board::Output InProgress;

private:
    Task<> InitializeFirebase();
    void OnAvailable();
};

} // namespace Integration::Firebase
