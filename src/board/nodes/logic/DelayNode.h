#pragma once

#include "base/OrderedMap.h"
#include "board/Node.h"
#include "engine/tasks/Task.h"

namespace HVUtils::Board::inline Nodes::inline Logic {

/// Passes an activation on once it has lasted `DelaySeconds` of scaled time. A new activation starts the wait anew.
class DelayNode final : public Node {
public:
    static void Describe(TypeBuilder<DelayNode>& type);

    void Initialize() override { CancelAll(); }
    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Scope& scope, int port) override;

    Output Out;
    Output InProgress;
    float DelaySeconds = 0;

private:
    struct DelayState {
        CancellationSource Cancellation;
        bool IsCompleted = false;
    };

    void OnDestroy() override;

    Task<> DelayTask(Scope scope, Value value, Ref<DelayState> state);
    void CancelAll();

    OrderedMap<Scope, Ref<DelayState>> _states;
};

} // namespace HVUtils::Board::inline Nodes::inline Logic
