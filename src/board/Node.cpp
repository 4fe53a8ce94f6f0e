/*
 * Resolves the names in wires to ports and outputs, finds wiring loops and keeps the roster of
 * inline nodes. Ports come from the type descriptions and outputs from the fields bound to the
 * object; both go through one chooser, which words the errors. The loop search follows the targets
 * of the outputs from node to node.
 */
#include "board/Node.h"

#include "base/Quote.h"
#include "base/Strings.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataReader.h"

#include <algorithm>
#include <unordered_set>

namespace HVUtils::Board {

namespace {

struct InlineRoster {
    List<Handle<Node>> Nodes;
};

/// The one socket of that name, or the only one there is.
template <class Socket>
const Socket& Choose(const List<Socket>& sockets, std::string_view kind, const std::string& name, const Node& node,
                     const DataLocation& wire) {
    List<std::string_view> names;
    for (const Socket& socket : sockets) {
        // An empty name matches a lone socket; with two or more it falls through to the error that
        // lists them.
        if (socket.Name == name || (name.empty() && sockets.Count() == 1))
            return socket;
        names.push_back(socket.Name);
    }
    const std::string choice = names.empty() ? "none" : Strings::Join(names, ", ");
    if (name.empty())
        throw DataError(wire, Format("name the {} of {} ({} has {})", kind, Quote(node), node.Type().Name, choice));
    throw DataError(wire,
                    Format("{} has no {} {} ({} has {})", Quote(node), kind, Quote(name), node.Type().Name, choice));
}

/// The way from `node` back to `start` through nodes that pass everything on, if there is one.
bool FindRingBack(Node& node, const Node& start, std::unordered_set<const Node*>& searched, List<const Node*>& way) {
    for (const Handle<Node>& successor : node.Successors()) {
        Node* next = successor.Get();
        if (!next || !next->PassesEverythingOn())
            continue;
        // Tested before the searched set, which already holds the start and would hide the ring.
        if (next == &start)
            return true;
        // A node seen before is not entered again, which also ends the search in rings that bypass
        // the start.
        if (!searched.insert(next).second)
            continue;
        way.push_back(next);
        if (FindRingBack(*next, start, searched, way))
            return true;
        // A dead end, so it must not appear in the reported ring.
        way.pop_back();
    }
    return false;
}

} // namespace

void Node::Validate(DataCheck& check) {
    if (!PassesEverythingOn())
        return;
    std::unordered_set<const Node*> searched{this};
    List<const Node*> way{this};
    if (!FindRingBack(*this, *this, searched, way))
        return;
    // The ring is reported once, by the node on it that was loaded first.
    if (std::ranges::any_of(way, [&](const Node* other) { return other->InstanceId() > InstanceId(); }))
        return;
    std::string names;
    for (const Node* node : way)
        names += node->ToString() + " -> ";
    // For a ring of A and B, reported by A, this reads "A -> B -> A".
    check.Error("Wiring loop: {}{}", names, ToString());
}

void Node::Describe(TypeBuilder<Node>& type) {
    type.Field("From", &Node::_from);
    type.Field("GraphPosition", &Node::GraphPosition);
}

void Node::OnLoaded() {
    // Inline means that the node comes from a file, yet its path does not lead back to it.
    if (Location().File && Assets::FindObject(Path()) != this)
        PerRun<InlineRoster>().Nodes.push_back(*this);
    _from.Connect(*this);
}

const List<Handle<Node>>& Node::InlineNodes() {
    return PerRun<InlineRoster>().Nodes;
}

List<Handle<Node>> Node::Successors() {
    List<Handle<Node>> successors;
    // Targets may hold null handles, and a node wired twice appears twice; callers have to allow
    // for both.
    for (const NamedOutput& output : DescribedOutputs())
        for (const NodePortTarget& target : output.Field->Targets)
            successors.push_back(target.Node);
    return successors;
}

int Node::ConnectPort(const std::string& name, const DataLocation& wire) {
    List<PortInfo> ports;
    // Walks from the type to its bases and inserts in front, so base ports come first.
    for (const TypeInfo* type = &Type(); type; type = type->Base)
        ports.insert(ports.begin(), type->Ports.begin(), type->Ports.end());
    // Without described ports an unnamed wire gets port 0, while a named one is an error.
    return ports.empty() && name.empty() ? 0 : Choose(ports, "port", name, *this, wire).Number;
}

Output& Node::FindOutput(const std::string& name, const DataLocation& wire) {
    return *Choose(DescribedOutputs(), "output", name, *this, wire).Field;
}

void Node::DeactivateOutputs(const Scope& scope) {
    for (const NamedOutput& output : DescribedOutputs())
        output.Field->Deactivate(scope);
}

const List<Node::NamedOutput>& Node::DescribedOutputs() {
    // Built on first use. The cast gives the address of the whole object, whatever its class, for
    // the fields to be bound to.
    if (_outputs.empty())
        for (const BoundField& field : Type().BindFields(dynamic_cast<void*>(this)))
            if (Output* output = field.As<Output>())
                _outputs.push_back({field.Info->Name, output});
    return _outputs;
}

} // namespace HVUtils::Board
