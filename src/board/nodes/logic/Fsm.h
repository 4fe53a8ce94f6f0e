/*
 * Declares a state machine kept as an asset, and the nodes that watch it and drive it. Nodes hold
 * a handle to the machine and learn of changes through its two events, so they need not know each
 * other.
 */
#pragma once

#include "board/NodeBases.h"

namespace HVUtils::Board::inline Nodes::inline FSM {

/// A global state machine that several boards share. It begins in no state.
class Fsm final : public Asset {
public:
    static void Describe(TypeBuilder<Fsm>& type);

    const OptionalText& CurrentState() const { return _currentState; }
    void ToState(std::string state);
    // The empty name is refused even if `States` lists it.
    bool ValidState(const std::string& state) const { return !state.empty() && States.Contains(state); }

    List<std::string> States;
    Event<std::string> StateExited;
    Event<std::string> StateEntered;

private:
    // Changed only by `ToState`; empty until the first transition.
    OptionalText _currentState;
};

/// On globally while the machine is in `State`.
class FsmStateIsActiveNode final : public SourceNode {
public:
    static void Describe(TypeBuilder<FsmStateIsActiveNode>& type);

    void Validate(DataCheck& check) override;
    void PostInitialize() override;

    // The type is qualified because the member of the same name hides it inside the class.
    Handle<FSM::Fsm> Fsm;
    std::string State;
    Output IsActive;

private:
    void OnStateEntered(const std::string& state);
    void OnStateExited(const std::string& state);
};

class FsmToStateNode final : public ActionNode {
public:
    static void Describe(TypeBuilder<FsmToStateNode>& type);

    void Validate(DataCheck& check) override;
    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;

    Handle<FSM::Fsm> Fsm;
    std::string State;
};

} // namespace HVUtils::Board::inline Nodes::inline FSM
