/*
 * Counts from the shown number to each new one, separately for every scope. An activation finds or
 * creates the scope's state, takes a fresh cancellation token and starts a routine that emits
 * values frame by frame. `InProgress` is on while it counts and `Completed` once it is done. A
 * deactivation drops the state, so the next number in that scope counts as a first one.
 */
#include "board/nodes/data/NumberAnimationNode.h"

#include "base/Numbers.h"

namespace HVUtils::Board {

namespace {

// A duration no longer than this skips the animation, which also keeps a zero duration out of the
// division in `CountTo`.
constexpr float InstantSeconds = 0.0001f;

} // namespace

void NumberAnimationNode::Describe(TypeBuilder<NumberAnimationNode>& type) {
    type.Display("Анимация числа (Number Animation)", Styles::Data);
    type.Field("AnimationTimeSeconds", &NumberAnimationNode::AnimationTimeSeconds);
    type.Field("OnlyGrow", &NumberAnimationNode::OnlyGrow);
    type.Field("CurrentValue", &NumberAnimationNode::CurrentValue);
    type.Field("InProgress", &NumberAnimationNode::InProgress);
    type.Field("Completed", &NumberAnimationNode::Completed);
}

void NumberAnimationNode::OnPortActivated(const Scope& scope, int, const Value& arg) {
    // Anything that is not a number counts as 0.
    const float target = TryGetNumber(arg).value_or(0);
    Ref<AnimationState>& state = _states[scope];
    // A new state starts at its target, so the count has no distance to cover and ends at once.
    if (!state)
        state = MakeRef<AnimationState>(AnimationState{target});
    // With 10 shown and a target of 4, the shown number becomes 4 first, and nothing is left to
    // animate.
    if (OnlyGrow && target < state->Current)
        state->Current = target;
    // The state outlives an interrupted count: if 60 arrives while a count from 0 to 100 stands at
    // 40, the new one runs from 40 to 60.
    AnimationRoutineAsync(state, target, scope, state->Cancellation.Renew());
}

void NumberAnimationNode::OnPortDeactivated(const Scope& scope, int) {
    // A scope without a state is ignored. Cancelling comes before the outputs are turned off, so
    // that the old routine cannot turn them on again.
    if (const auto entry = _states.extract(scope)) {
        entry.mapped()->Cancellation.Cancel();
        DeactivateOutputs(scope);
    }
}

Task<> NumberAnimationNode::AnimationRoutineAsync(Ref<AnimationState> state, float target, Scope scope,
                                                  CancellationToken token) {
    Completed.Deactivate(scope);
    InProgress.Activate(scope);
    CurrentValue.Activate(scope, state->Current);
    try {
        co_await CountTo(state, target, scope, token);
    } catch (const CancelledError&) {
        // A cancelled routine leaves the outputs alone, because a newer routine or the
        // deactivation now governs them. Other errors are logged and the count still ends as
        // completed.
        co_return;
    } catch (const std::exception& error) {
        Log::Exception(error, this);
    }
    // `CountTo` can also return normally after a cancellation, for example when its last emission
    // leads back to this node.
    if (token.IsCancelled())
        co_return;
    InProgress.Deactivate(scope);
    Completed.Activate(scope);
}

Task<> NumberAnimationNode::CountTo(Ref<AnimationState> state, float target, Scope scope, CancellationToken token) {
    token.ThrowIfCancelled();
    if (AnimationTimeSeconds > InstantSeconds) {
        const float start = state->Current;
        if (Math::Approximately(start, target))
            co_return;
        for (float elapsed = 0;;) {
            co_await NextFrame(token);
            elapsed += Time::Delta();
            // Interpolates from the fixed start by total time, so rounding does not add up: from 0
            // to 10 over 2 seconds, 0.5 seconds gives 2.5.
            state->Current = Math::Lerp(start, target, elapsed / AnimationTimeSeconds);
            if (elapsed >= AnimationTimeSeconds || Math::Approximately(state->Current, target))
                break;
            CurrentValue.Activate(scope, state->Current);
        }
    }
    // The loop leaves its last step unemitted, and the exact target is sent here instead, once.
    state->Current = target;
    CurrentValue.Activate(scope, target);
}

} // namespace HVUtils::Board
