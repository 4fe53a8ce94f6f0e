#pragma once

#include "base/Value.h"
#include "board/Scope.h"

class CloneMap;
class DataReader;
struct DataNode;

namespace HVUtils::Board {

class Node;

struct NodePortTarget {
    Handle<Board::Node> Node;
    int PortId = 0;
};

/// An activation kept coming back to the output that sent it. The message names the nodes on its way round.
class WiringLoopError : public Exception {
public:
    const char* what() const noexcept override { return _message.c_str(); }

private:
    friend class Output;

    explicit WiringLoopError(const void* start) : Exception("wiring loop"), _start(start) {}
    void Unwind(const void* output, const Node& target);

    /// Null once the loop has been followed all the way round.
    const void* _start;
    std::string _nodes;
    std::string _message = "Wiring loop";
};

/// A node's outgoing port. It calls its targets in order, depth first, and does not remember whether it is active. What
/// a target throws ends the walk and reaches whoever started the activation. The scope and the value are passed on by
/// reference: pass a copy of anything that re-entrance could change.
class Output {
public:
    void Activate(const Scope& scope, const Value& value = {});
    void Deactivate(const Scope& scope);

    /// A pulse: the deactivation follows as soon as the activation has run its course.
    void ActivateAndDeactivateInstant(const Scope& scope, const Value& arg = {});

    void ActivateGlobal(const Value& value = {}) { Activate(Scope::Global, value); }
    void DeactivateGlobal() { Deactivate(Scope::Global); }
    void ActivateAndDeactivateInstantGlobal(const Value& arg = {}) { ActivateAndDeactivateInstant(Scope::Global, arg); }

    /// Activates when `active`, and deactivates otherwise.
    void SetActive(const Scope& scope, bool active, const Value& value = {});

    /// Activates with a value that is present, and deactivates for the absent one.
    void SetIfPresent(const Scope& scope, const Value& value) { SetActive(scope, value.HasValue(), value); }

    /// Both drop the targets whose node is missing.
    void OnBeforeSerialize() { PatchTargets("OnBeforeSerialize"); }
    void OnAfterDeserialize() { PatchTargets("OnAfterDeserialize"); }

    /// One target or a list: `node`, `node.Port`, or a node written in place. See docs/boards.md.
    void ReadData(const DataNode& targets, DataReader& reader);
    void CopyData(const Output& original, const CloneMap& copies);

    std::vector<NodePortTarget> Targets;

private:
    template <class Call>
    void Walk(Call call);
    void PatchTargets(std::string_view occasion);

    /// How many walks of this output are under way.
    int _nesting = 0;
};

} // namespace HVUtils::Board
