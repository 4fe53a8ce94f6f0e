/*
 * Carries activations and deactivations from an output to its targets. Both go through Walk, which
 * calls the targets in turn, counts how deeply the output is nested in itself and turns runaway
 * nesting into a WiringLoopError. Targets come from data or from a cloned output, and those
 * without a node are dropped.
 */
#include "board/Output.h"

#include "board/Node.h"

namespace HVUtils::Board {

namespace {

/// Far more than any board re-enters one output on purpose, and far less than the stack holds.
constexpr int MaxNesting = 100;

} // namespace

void WiringLoopError::Unwind(const void* output, const Node& target) {
    if (!_start)
        return;
    // Built from the innermost walk outwards, hence the prefix. If A's output leads to B and B's
    // to A, with A's as the start, the message ends in "B -> A -> B".
    _nodes = target.ToString() + " -> " + _nodes;
    if (output != _start)
        return;
    _message += ": " + _nodes + target.ToString();
    _start = nullptr;
}

template <class Call>
void Output::Walk(Call call) {
    // Thrown before the count goes up, so there is nothing to undo here.
    if (_nesting == MaxNesting) [[unlikely]]
        throw WiringLoopError(this);

    ++_nesting;
    bool anyMissing = false;
    Node* node = nullptr;
    try {
        // An index stays valid if a call appends to the targets.
        for (std::size_t i = 0; i < Targets.size(); ++i) {
            node = Targets[i].Node.Get();
            if (node) [[likely]]
                call(*node, Targets[i].PortId);
            else
                anyMissing = true;
        }
    } catch (WiringLoopError& loop) {
        --_nesting;
        loop.Unwind(this, *node);
        throw;
    } catch (...) {
        --_nesting;
        throw;
    }
    // Missing targets are erased when the outermost walk ends, as erasing earlier would shift the
    // list under the walks still running.
    if (--_nesting == 0 && anyMissing) [[unlikely]]
        OnAfterDeserialize();
}

void Output::Activate(const Scope& scope, const Value& value) {
    Walk([&](Node& node, int port) { node.OnPortActivated(scope, port, value); });
}

void Output::Deactivate(const Scope& scope) {
    Walk([&](Node& node, int port) { node.OnPortDeactivated(scope, port); });
}

void Output::ActivateAndDeactivateInstant(const Scope& scope, const Value& arg) {
    Activate(scope, arg);
    Deactivate(scope);
}

void Output::SetActive(const Scope& scope, bool active, const Value& value) {
    if (active)
        Activate(scope, value);
    else
        Deactivate(scope);
}

void Output::PatchTargets(std::string_view occasion) {
    if (std::erase_if(Targets, [](const NodePortTarget& target) { return !target.Node; }) > 0)
        Log::Info("[Output] Patching Targets {}", occasion);
}

void Output::ReadData(const DataNode& targets, DataReader& reader) {
    ForEachWireEnd(targets, reader, [&](const WireEnd& end) {
        Targets.push_back({end.Node, end.Node->ConnectPort(end.Socket, end.Location)});
    });
}

void Output::CopyData(const Output& original, const CloneMap& copies) {
    Targets.clear();
    for (const NodePortTarget& target : original.Targets)
        Targets.push_back({copies.Map(target.Node), target.PortId});
    // Drops the targets for which the map gave no node.
    OnAfterDeserialize();
}

} // namespace HVUtils::Board
