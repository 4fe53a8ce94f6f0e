#pragma once

#include "board/NodeBases.h"

namespace HVUtils::Board::inline Nodes::inline Logic {

/// Has one input and one output for each state: an input turns its output on and all others off, per scope.
class StateMachineNode final : public ActionNode {
public:
    static void Describe(TypeBuilder<StateMachineNode>& type);

    void Validate(DataCheck& check) override;
    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;
    int ConnectPort(const std::string& name, const DataLocation& wire) override;
    Output& FindOutput(const std::string& name, const DataLocation& wire) override;
    List<Handle<Node>> Successors() override;

    /// The targets by state name. `[]` declares a state that has none.
    OrderedMap<std::string, Output> Outputs;

private:
    struct Wire {
        std::string State;
        DataLocation Location;
    };

    /// By port. A wire may be read before the states are, so each gets a port of its own.
    List<Wire> _wires;
};

} // namespace HVUtils::Board::inline Nodes::inline Logic
