/*
 * Routes activations through a board without touching their values. The reroute and the portals
 * keep the scope, while the scope limiter replaces it with a child. Each of these forwards
 * deactivations along the same way as activations, so whatever was turned on downstream can be
 * turned off again. The monitor is where a path stops.
 */
#pragma once

#include "board/NodeBases.h"

// Nodes that change where an activation goes, not what it carries.
namespace HVUtils::Board::inline Nodes {

/// Moves every activation into a child scope that belongs to this node.
class LimitScopeNode final : public Node {
public:
    static void Describe(TypeBuilder<LimitScopeNode>& type);

    // Both handlers build the child here, so a deactivation reaches the very scope that its
    // activation used. A receiver's subscriber in the outer scope is not called for the child,
    // since receivers notify only the activated scope and those below it.
    Scope MakeChild(const Scope& scope) const { return scope.Child(InstanceId()); }
    bool PassesEverythingOn() const override { return true; }

    void OnPortActivated(const Scope& scope, int, const Value& arg) override { Output.Activate(MakeChild(scope), arg); }
    void OnPortDeactivated(const Scope& scope, int) override { Output.Deactivate(MakeChild(scope)); }

    // The type is qualified because the member has the same name and hides it inside the class.
    Board::Output Output;
};

class RerouteNode final : public Node {
public:
    static void Describe(TypeBuilder<RerouteNode>& type);

    bool PassesEverythingOn() const override { return true; }

    void OnPortActivated(const Scope& scope, int, const Value& arg) override { Output.Activate(scope, arg); }
    void OnPortDeactivated(const Scope& scope, int) override { Output.Deactivate(scope); }

    Board::Output Output;
};

// Continues the path of the entries that target it. Several entries may name the same exit, and it
// does not tell them apart.
class PortalExitNode final : public Node {
public:
    static void Describe(TypeBuilder<PortalExitNode>& type);

    bool PassesEverythingOn() const override { return true; }

    void OnPortActivated(const Scope& scope, int, const Value& arg) override { Exit.Activate(scope, arg); }
    void OnPortDeactivated(const Scope& scope, int) override { Exit.Deactivate(scope); }

    Output Exit;
};

class PortalEnterNode final : public Node {
public:
    static void Describe(TypeBuilder<PortalEnterNode>& type);

    bool PassesEverythingOn() const override { return true; }

    void OnPortActivated(const Scope& scope, int port, const Value& arg) override {
        // Calls the exit's handler directly, so the exit's output is activated before this call
        // returns. The port is passed along, though the exit ignores it.
        Target->OnPortActivated(scope, port, arg);
    }

    void OnPortDeactivated(const Scope& scope, int port) override { Target->OnPortDeactivated(scope, port); }
    // The link is a `Handle` and not an `Output`, so the node names its successor itself.
    List<Handle<Node>> Successors() override { return {Target}; }

    Handle<PortalExitNode> Target;
};

/// A place for a breakpoint.
class DebugMonitorNode final : public ActionNode {
public:
    static void Describe(TypeBuilder<DebugMonitorNode>& type);

    void OnPortActivated(const Scope&, int, const Value&) override {}
};

} // namespace HVUtils::Board::inline Nodes
