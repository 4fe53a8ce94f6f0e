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

} // namespace HVUtils::Board::inline Nodes::inline Logic
