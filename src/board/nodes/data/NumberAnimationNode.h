#pragma once

#include "board/NodeBases.h"
#include "engine/tasks/Task.h"

namespace HVUtils::Board::inline Nodes::inline Data {

/// Counts to each new number, per scope, emitting a float every frame. A scope's first number is shown at once.
class NumberAnimationNode final : public Node {
public:
    static void Describe(TypeBuilder<NumberAnimationNode>& type);

    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Scope& scope, int port) override;

    float AnimationTimeSeconds = 0;
    /// A decrease is not animated.
    bool OnlyGrow = false;
    Output CurrentValue;
    Output InProgress;
    Output Completed;

private:
    struct AnimationState {
        float Current = 0;
        CancellationSource Cancellation;
    };

    Task<> AnimationRoutineAsync(Ref<AnimationState> state, float target, Scope scope, CancellationToken token);
    Task<> CountTo(Ref<AnimationState> state, float target, Scope scope, CancellationToken token);

    std::unordered_map<Scope, Ref<AnimationState>> _states;
};

} // namespace HVUtils::Board::inline Nodes::inline Data
