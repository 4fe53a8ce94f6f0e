#pragma once

#include "base/OrderedMap.h"
#include "board/Node.h"
#include "engine/tasks/Task.h"

namespace HVUtils::Board::inline Nodes::inline Logic {

/// Passes an activation on once it has lasted `DelaySeconds` of scaled time. A new activation starts the wait anew.
class DelayNode : public Node {
public:
    static void Describe(TypeBuilder<DelayNode>& type);

    void Initialize() override { CancelAll(); }
    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Scope& scope, int port) override;

    Output Out;
    Output InProgress;
    float DelaySeconds = 0;

protected:
    /// How long the wait that starts now lasts.
    virtual float WaitSeconds(const Scope&) { return DelaySeconds; }
    /// A wait has lasted its time, and its activation is about to be passed on.
    virtual void OnWaited(const Scope&) {}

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

/// A delay that grows with each wait in a scope that lasts its time: `DelaySeconds` first, then twice as long each
/// time, up to `MaxDelaySeconds`. Each wait is shortened at random by up to `Jitter` of itself, though never below
/// `DelaySeconds`, so that the clients that lost one server do not all come back in step. `Reset` starts again from
/// `DelaySeconds`.
class BackOffNode final : public DelayNode {
public:
    static constexpr int InputPort = 0, ResetPort = 1;

    static void Describe(TypeBuilder<BackOffNode>& type);

    void Initialize() override;
    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Scope& scope, int port) override;

    float MaxDelaySeconds = 60;
    float Jitter = 0.2f;

private:
    float WaitSeconds(const Scope& scope) override;
    void OnWaited(const Scope& scope) override { ++_waits[scope]; }

    /// The waits that have lasted their time since the last reset.
    OrderedMap<Scope, int> _waits;
};

} // namespace HVUtils::Board::inline Nodes::inline Logic
