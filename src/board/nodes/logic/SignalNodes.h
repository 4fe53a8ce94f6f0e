#pragma once

#include "board/NodeBases.h"

// Logic that keeps no state.
namespace HVUtils::Board::inline Nodes::inline Logic {

/// On from the moment its input goes off.
class DeactivatedNode : public Node {
public:
    static constexpr int InputPort = 0;

    static void Describe(TypeBuilder<DeactivatedNode>& type);

    void OnPortActivated(const Scope& scope, int, const Value&) override { Output.Deactivate(scope); }
    void OnPortDeactivated(const Scope& scope, int) override { Output.Activate(scope); }

    Board::Output Output;
};

/// The same, and on globally from the start-up. It warns if its input was on by then.
class NotNode final : public DeactivatedNode {
public:
    static void Describe(TypeBuilder<NotNode>& type);

    bool StartsBeforeItsSources() const override { return true; }
    void Initialize() override { _isInputOn = false; }
    void PostInitialize() override;
    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Scope& scope, int port) override;

private:
    bool _isInputOn = false;
};

/// Repeats its input in the global scope.
class GlobalNode final : public Node {
public:
    static void Describe(TypeBuilder<GlobalNode>& type);

    bool PassesEverythingOn() const override { return true; }

    void OnPortActivated(const Scope&, int, const Value& arg) override { Output.ActivateGlobal(arg); }
    void OnPortDeactivated(const Scope&, int) override { Output.DeactivateGlobal(); }

    Board::Output Output;
};

/// On globally from the start-up.
class InitNode final : public SourceNode {
public:
    static void Describe(TypeBuilder<InitNode>& type);

    void PostInitialize() override { Output.ActivateGlobal(); }

    Board::Output Output;
};

/// Turns an activation into a pulse.
class InstantNode final : public ActionNode {
public:
    static void Describe(TypeBuilder<InstantNode>& type);

    bool PassesEverythingOn() const override { return true; }

    void OnPortActivated(const Scope& scope, int, const Value& arg) override {
        Output.ActivateAndDeactivateInstant(scope, arg);
    }

    Board::Output Output;
};

/// Makes a pulse last until the next reset.
class MemoryNode final : public ActionNode {
public:
    static constexpr int SetPort = 0, ResetPort = 1;

    static void Describe(TypeBuilder<MemoryNode>& type);

    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;

    Board::Output Output;
};

} // namespace HVUtils::Board::inline Nodes::inline Logic
