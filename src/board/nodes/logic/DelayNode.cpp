#include "board/nodes/logic/DelayNode.h"

#include "engine/os/Application.h"

namespace HVUtils::Board {

void DelayNode::Describe(TypeBuilder<DelayNode>& type) {
    type.Display("Delay", Styles::Logic);
    type.Field("Out", &DelayNode::Out);
    type.Field("InProgress", &DelayNode::InProgress);
    type.Field("DelaySeconds", &DelayNode::DelaySeconds);
}

void DelayNode::OnPortActivated(const Scope& scope, int port, const Value& arg) {
    OnPortDeactivated(scope, port);
    const auto state = MakeRef<DelayState>();
    _states[scope] = state;
    DelayTask(scope, arg, state);
}

void DelayNode::OnPortDeactivated(const Scope& scope, int) {
    if (!_states.Contains(scope))
        return;
    const Ref<DelayState> state = _states.At(scope);
    _states.Remove(scope);
    state->Cancellation.Cancel();
    (state->IsCompleted ? Out : InProgress).Deactivate(scope);
}

Task<> DelayNode::DelayTask(Scope scope, Value value, Ref<DelayState> state) {
    InProgress.Activate(scope, value);
    co_await Delay(DelaySeconds, state->Cancellation.Token());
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
    for (const auto& [scope, state] : OrderedMap(_states))
        OnPortDeactivated(scope, 0);
}

} // namespace HVUtils::Board
