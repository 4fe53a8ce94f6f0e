#pragma once

#include "board/NodeBases.h"
#include "framework/debugger/Logger.h"

// Each puts an entry into the in-game debugger at its `Path`.
namespace HVUtils::Board::inline Nodes {

/// A button that pulses `Output` globally.
class DebuggerButtonNode final : public SourceNode {
public:
    static void Describe(TypeBuilder<DebuggerButtonNode>& type);

    void PostInitialize() override;

    Board::Output Output;
    std::string Path;

private:
    void OnPressed() { Output.ActivateAndDeactivateInstantGlobal(); }
};

/// A log of the scope and the value of every activation.
class DebuggerLogNode final : public ActionNode {
public:
    static void Describe(TypeBuilder<DebuggerLogNode>& type);

    void Initialize() override;
    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;

    std::string Path;

private:
    Debugger::Logger _logger;
};

/// A read-out of the last value.
class DebuggerStringNode final : public ActionNode {
public:
    static void Describe(TypeBuilder<DebuggerStringNode>& type);

    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;

    std::string Path;
};

} // namespace HVUtils::Board::inline Nodes
