/*
 * Holds an activation back for a time, with a separate wait for each scope. `_states` has one
 * entry per active scope, from the start of the wait until the input goes off, and its
 * `IsCompleted` tells which of the two outputs to turn off. `BackOffNode` reuses this and changes
 * only the length of the wait, which it derives from the waits it counts in `OnWaited`.
 */
#include "board/nodes/logic/DelayNode.h"

#include "engine/os/Application.h"
#include "engine/scene/Random.h"

#include <algorithm>
#include <cmath>

namespace HVUtils::Board {

void DelayNode::Describe(TypeBuilder<DelayNode>& type) {
    type.Display("Delay", Styles::Logic);
    type.Field("Out", &DelayNode::Out);
    type.Field("InProgress", &DelayNode::InProgress);
    type.Field("DelaySeconds", &DelayNode::DelaySeconds);
}

void DelayNode::OnPortActivated(const Scope& scope, int port, const Value& arg) {
    // Ends an earlier wait or a passed activation in this scope, so that there is one state per
    // scope.
    OnPortDeactivated(scope, port);
    const auto state = MakeRef<DelayState>();
    // Stored before the task starts, so that a deactivation set off by `InProgress` finds a state
    // to cancel.
    _states[scope] = state;
    DelayTask(scope, arg, state);
}

void DelayNode::OnPortDeactivated(const Scope& scope, int) {
    if (!_states.Contains(scope))
        return;
    // The local reference keeps the state alive after its removal. Removing it before the outputs
    // change makes a nested call for the same scope return early.
    const Ref<DelayState> state = _states.At(scope);
    _states.Remove(scope);
    state->Cancellation.Cancel();
    (state->IsCompleted ? Out : InProgress).Deactivate(scope);
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// references could dangle after the wait.
Task<> DelayNode::DelayTask(Scope scope, Value value, Ref<DelayState> state) {
    InProgress.Activate(scope, value);
    co_await Delay(WaitSeconds(scope), state->Cancellation.Token());
    OnWaited(scope);
    // Set before `InProgress` ends, so that a deactivation from within that call does not turn
    // `InProgress` off a second time.
    state->IsCompleted = true;
    InProgress.Deactivate(scope);
    // The end of `InProgress` may have taken the input away, and nothing would turn `Out` off again.
    if (!state->Cancellation.IsCancelled())
        Out.Activate(scope, value);
}

void DelayNode::OnDestroy() {
    // At the end of the run the targets are half gone, and one that stores a preference would overwrite it.
    if (!Engine::Application::IsQuitting())
        CancelAll();
}

void DelayNode::CancelAll() {
    // Walks a copy because each call removes an entry from `_states`. Port 0 is `InputPort` in
    // `BackOffNode`, whose override would ignore `ResetPort`.
    for (const auto& [scope, state] : OrderedMap(_states))
        OnPortDeactivated(scope, 0);
}

void BackOffNode::Describe(TypeBuilder<BackOffNode>& type) {
    type.Base<DelayNode>();
    type.Display("Back-off", Styles::Logic);
    type.Port("Input", InputPort);
    type.Port("Reset", ResetPort);
    type.Field("MaxDelaySeconds", &BackOffNode::MaxDelaySeconds);
    type.Field("Jitter", &BackOffNode::Jitter);
}

void BackOffNode::Initialize() {
    DelayNode::Initialize();
    _waits.clear();
}

void BackOffNode::OnPortActivated(const Scope& scope, int port, const Value& arg) {
    if (port == ResetPort)
        _waits.Remove(scope);
    else
        DelayNode::OnPortActivated(scope, port, arg);
}

void BackOffNode::OnPortDeactivated(const Scope& scope, int port) {
    if (port != ResetPort)
        DelayNode::OnPortDeactivated(scope, port);
}

float BackOffNode::WaitSeconds(const Scope& scope) {
    const int* waits = _waits.Find(scope);
    // `ldexp` doubles once per counted wait. With `DelaySeconds` 1 and `MaxDelaySeconds` 60, three
    // waits give 8 and six give 64, cut to 60.
    const float longest = std::min(MaxDelaySeconds, std::ldexp(DelaySeconds, waits ? std::min(*waits, 30) : 0));
    // With 8 seconds, `Jitter` 0.2 and a fraction of 0.5 the wait is 7.2. The outer `max` keeps
    // the first wait at `DelaySeconds` exactly, and also wins if `MaxDelaySeconds` is smaller.
    return std::max(DelaySeconds, longest * (1 - std::clamp(Jitter, 0.0f, 1.0f) * Random::Fraction()));
}

} // namespace HVUtils::Board
