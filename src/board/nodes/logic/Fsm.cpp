/*
 * Runs a shared state machine and links it to boards. `FsmToStateNode` asks for a transition,
 * `Fsm::ToState` raises the exit and entry events, and each `FsmStateIsActiveNode` turns its
 * output on or off when the event names its own state. State names are compared as plain text, and
 * the nodes check theirs against the machine's list during validation.
 */
#include "board/nodes/logic/Fsm.h"

#include "base/Quote.h"

namespace HVUtils::Board {

namespace {

void CheckState(DataCheck& check, const Handle<Fsm>& fsm, const std::string& state) {
    // An unset machine is passed over here, as `Describe` already marks the field as required. An
    // empty state name is reported too, because `ValidState` refuses it.
    if (fsm && !fsm->ValidState(state))
        check.Error("{} has no state {}", Quote(fsm), Quote(state));
}

} // namespace

void Fsm::Describe(TypeBuilder<Fsm>& type) {
    type.Display("Board/FSM");
    type.Field("States", &Fsm::States);
}

void Fsm::ToState(std::string state) {
    // Asking for the current state again raises no event.
    if (state == _currentState)
        return;
    // The first transition has no old state and raises only `StateEntered`. Listeners to the exit
    // still see the old state in `CurrentState`, listeners to the entry see the new one.
    if (const OptionalText old = _currentState)
        StateExited.Raise(*old);
    _currentState = state;
    StateEntered.Raise(state);
    Log::Info("[{}] Transition to state: {}", Name(), state);
}

void FsmStateIsActiveNode::Describe(TypeBuilder<FsmStateIsActiveNode>& type) {
    type.Display("FSM Стейт активен", Styles::Fsm);
    type.Field("Fsm", &FsmStateIsActiveNode::Fsm).Required();
    type.Field("State", &FsmStateIsActiveNode::State).Required();
    type.Field("IsActive", &FsmStateIsActiveNode::IsActive);
}

void FsmStateIsActiveNode::Validate(DataCheck& check) {
    CheckState(check, Fsm, State);
}

void FsmStateIsActiveNode::PostInitialize() {
    Fsm->StateEntered.Resubscribe({this, &FsmStateIsActiveNode::OnStateEntered});
    Fsm->StateExited.Resubscribe({this, &FsmStateIsActiveNode::OnStateExited});
    // The machine may have entered `State` before this node subscribed, and that event will not
    // come again.
    if (Fsm->CurrentState() == State)
        IsActive.ActivateGlobal();
}

void FsmStateIsActiveNode::OnStateEntered(const std::string& state) {
    if (state == State)
        IsActive.ActivateGlobal();
}

void FsmStateIsActiveNode::OnStateExited(const std::string& state) {
    if (state == State)
        IsActive.DeactivateGlobal();
}

void FsmToStateNode::Describe(TypeBuilder<FsmToStateNode>& type) {
    type.Display("FSM Переход", Styles::Fsm);
    type.Field("Fsm", &FsmToStateNode::Fsm).Required();
    type.Field("State", &FsmToStateNode::State).Required();
}

void FsmToStateNode::Validate(DataCheck& check) {
    CheckState(check, Fsm, State);
}

void FsmToStateNode::OnPortActivated(const Scope&, int, const Value&) {
    // Logged before the call, so that this line precedes the machine's own transition line.
    Log::Info("[FsmToStateNode] {} activated. -> {}", Name(), State);
    Fsm->ToState(State);
}

} // namespace HVUtils::Board
