#pragma once

#include "board/NodeBases.h"

#include <unordered_set>

namespace HVUtils::Board::inline Nodes::inline Logic {

/// Lets the first set through, and no other until a reset. There is one latch for all scopes.
class OneTimeMemoryNode final : public ActionNode {
public:
    static constexpr int SetPort = 0, ResetPort = 1;

    static void Describe(TypeBuilder<OneTimeMemoryNode>& type);

    void Initialize() override { _isActivated = false; }
    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;

    Board::Output Output;

private:
    bool _isActivated = false;
};

/// Flips between `On` and `Off`, per scope. Every scope begins on, and a reset turns it on again.
class ToggleNode final : public ActionNode {
public:
    static constexpr int TogglePort = 0, ResetPort = 1;

    static void Describe(TypeBuilder<ToggleNode>& type);

    bool StartsBeforeItsSources() const override { return true; }
    void Initialize() override { _deactivatedScopes.clear(); }
    void PostInitialize() override { On.ActivateGlobal(); }
    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;

    Output On;
    Output Off;

private:
    std::unordered_set<Scope> _deactivatedScopes;
};

/// On globally while its input is on in at least one scope, such as a flag that any item of a list may raise.
class AnyScopeNode final : public Node {
public:
    static void Describe(TypeBuilder<AnyScopeNode>& type);

    void Initialize() override { _activeScopes.clear(); }
    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Scope& scope, int port) override;

    Board::Output Output;

private:
    std::unordered_set<Scope> _activeScopes;
};

} // namespace HVUtils::Board::inline Nodes::inline Logic
