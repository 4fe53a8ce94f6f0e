#pragma once

#include "board/Node.h"

// Nodes that show one of any number of inputs.
namespace HVUtils::Board::inline Nodes::inline Logic {

/// The activations that a node's inputs hold, oldest first.
class HeldInputs {
public:
    struct Entry {
        int Port;
        Board::Scope Scope;
        ::Value Value;
    };

    /// Replaces what the port held in that scope, and makes it the newest entry.
    void Hold(int port, const Scope& scope, const Value& value);

    /// False when the port held nothing in that scope.
    bool Release(int port, const Scope& scope);

    /// The newest entry of the scope with a port up to `lastPort`.
    std::optional<Entry> Newest(const Scope& scope, int lastPort = std::numeric_limits<int>::max()) const;

    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
};

/// Shows the newest of the inputs that are active in a scope. A wire that names no port gets one of its own.
class OrNode final : public Node {
public:
    static void Describe(TypeBuilder<OrNode>& type);

    void Initialize() override { _activations.Clear(); }
    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Scope& scope, int port) override;
    int ConnectPort(const std::string& name, const DataLocation& wire) override;

    Board::Output Output;

private:
    HeldInputs _activations;
    int _lastUnnamedPort = 0;
};

/// Shows an input only while none with a lower number is active in its scope. It falls back to the newest of the
/// higher-numbered inputs, not to the lowest of them.
class PriorityNode final : public Node {
public:
    static constexpr int HighPort = 0, LowPort = 1;

    static void Describe(TypeBuilder<PriorityNode>& type);

    void Initialize() override { _activations.Clear(); }
    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Scope& scope, int port) override;
    int ConnectPort(const std::string& name, const DataLocation& wire) override;

    Output Result;
    /// How many more inputs a tool would draw.
    int AdditionalPorts = 0;

private:
    bool IsOutranked(const Scope& scope, int port) const;

    HeldInputs _activations;
};

} // namespace HVUtils::Board::inline Nodes::inline Logic
