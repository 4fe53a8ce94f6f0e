#pragma once

#include "board/Output.h"
#include "board/Styles.h"
#include "board/Wiring.h"
#include "engine/Core.h"

namespace HVUtils::Board {

/// One step of a board. There is one object for the whole run, so it keeps its state per scope. Calls are synchronous
/// and may re-enter the node. See NodeBases.h for the common shapes.
class Node : public Asset {
public:
    using ImplicitBase = Node;

    static void Describe(TypeBuilder<Node>& type);

    /// First pass of the start-up: forget old state and subscribe to services.
    virtual void Initialize() {}

    /// Second pass: send the first activations.
    virtual void PostInitialize() {}

    /// A second activation of a port in the same scope is an update.
    virtual void OnPortActivated(const Scope& scope, int port, const Value& arg) = 0;

    /// May arrive for a scope that was never activated.
    virtual void OnPortDeactivated(const Scope& scope, int port) = 0;

    /// The port for one more wire from data. The name may be empty unless the node describes several ports.
    virtual int ConnectPort(const std::string& name, const DataLocation& wire);

    /// The name may be empty when the node has one output.
    virtual Output& FindOutput(const std::string& name, const DataLocation& wire);

    /// The nodes that its outputs lead to.
    virtual List<Handle<Node>> Successors();

    /// True for a node that comes on by itself at start-up, and so must start before whatever may turn it off.
    virtual bool StartsBeforeItsSources() const { return false; }

    /// True for a node that passes every activation and deactivation on, whatever it carries. A ring of such nodes
    /// could never finish, so data may not wire one.
    virtual bool PassesEverythingOn() const { return false; }

    void Validate(DataCheck& check) override;

    /// The nodes that data writes in place of a name, in load order.
    static const List<Handle<Node>>& InlineNodes();

    /// Where a tool would draw the node.
    Vec2 GraphPosition{0};

protected:
    /// Deactivates every described output, in the order described.
    void DeactivateOutputs(const Scope& scope);

private:
    struct NamedOutput {
        std::string_view Name;
        Output* Field;
    };

    void OnLoaded() final;
    const List<NamedOutput>& DescribedOutputs();

    IncomingWires _from;
    List<NamedOutput> _outputs;
};

} // namespace HVUtils::Board
