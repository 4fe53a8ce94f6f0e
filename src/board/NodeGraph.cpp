/*
 * Decides which nodes a board starts and in what order, then starts them. A graph turns its
 * entries into a flat node list when it loads; the initializer takes that list, or a folder when
 * it has no graph, as it wakes. Both routes pass through InStartOrder, which merges in the inline
 * nodes, and StartNodes, which runs the two start-up passes.
 */
#include "board/NodeGraph.h"

#include "base/Quote.h"
#include "board/NodeBases.h"
#include "engine/assets/Assets.h"

#include <unordered_set>

namespace HVUtils::Board {

namespace {

constexpr std::string_view ResourceFolder = "Board";

/// A list in which a node keeps the first place that it is given.
class NodeSequence {
public:
    void Add(const Handle<Node>& node) {
        // Null handles are kept, even repeated ones, so that StartNodes can warn of them.
        if (!node || _placed.insert(node).second)
            Nodes.push_back(node);
    }

    void AddAll(const List<Handle<Node>>& nodes) {
        for (const Handle<Node>& node : nodes)
            Add(node);
    }

    /// Adds the early starters among the node and all that it leads to, the furthest first.
    void AddEarlyStarters(const Handle<Node>& node) {
        // Separate from the placed set, as nodes that are not early starters are searched too.
        // Rings end here.
        if (!node || !_searched.insert(node).second)
            return;
        // Successors go first: if X leads to Y and both start early, Y is placed before X.
        for (const Handle<Node>& successor : node->Successors())
            AddEarlyStarters(successor);
        if (node->StartsBeforeItsSources())
            Add(node);
    }

    List<Handle<Node>> Nodes;

private:
    std::unordered_set<Handle<Node>> _placed;
    std::unordered_set<Handle<Node>> _searched;
};

} // namespace

List<Handle<Node>> InStartOrder(const List<Handle<Node>>& listed) {
    NodeSequence order;
    for (const auto* nodes : {&listed, &Node::InlineNodes()})
        for (const Handle<Node>& node : *nodes)
            if (node && node->StartsBeforeItsSources())
                order.AddEarlyStarters(node);
    for (const Handle<Node>& node : Node::InlineNodes())
        if (!node.As<SourceNode>())
            order.Add(node);
    order.AddAll(listed);
    order.AddAll(Node::InlineNodes());
    // The list is a member of a local, so without the move it would be copied.
    return std::move(order.Nodes);
}

void StartNodes(const List<Handle<Node>>& nodes, std::string_view tag) {
    // The first pass covers the whole list before the second sends activations; a node initialized
    // later would forget what it had already received.
    for (const auto pass : {&Node::Initialize, &Node::PostInitialize})
        for (int i = 0; i < nodes.Count(); ++i) {
            if (Node* node = nodes[i].Get())
                Log::Guard(node, [&] { (node->*pass)(); });
            else
                Log::Warning("[{0}] Null node at index {1}", tag, i);
        }
}

void NodeGroup::Describe(TypeBuilder<NodeGroup>& type) {
    type.Display("Board/Group");
    type.Field("Title", &NodeGroup::Title);
    type.Field("Position", &NodeGroup::Position);
    type.Field("Icon", &NodeGroup::Icon);
}

void NodeGraph::Describe(TypeBuilder<NodeGraph>& type) {
    type.Display("Board/Graph");
    type.Field("Nodes", &NodeGraph::_entries);
    type.Field("Groups", &NodeGraph::Groups);
}

void NodeGraph::Entry::ReadData(const DataNode& entry, DataReader& reader) {
    // Kept for the error in OnLoaded, where the folder is looked up.
    Location = entry.Location;
    if (entry.Text().ends_with('/'))
        Folder = entry.Text();
    else
        Node = ReadAs<Handle<Board::Node>>(entry, reader);
}

void NodeGraph::OnLoaded() {
    NodeSequence order;
    for (const Entry& entry : _entries) {
        if (entry.Folder.empty()) {
            order.Add(entry.Node);
            continue;
        }
        // The closing slash is cut off, so "shop/" is looked up as "shop".
        const auto nodes = Assets::All<Node>(entry.Folder.substr(0, entry.Folder.size() - 1));
        if (nodes.empty() && entry.Folder != "/")
            throw DataError(entry.Location, Format("the folder {} has no nodes", Quote(entry.Folder)));
        order.AddAll(nodes);
    }
    Nodes = std::move(order.Nodes);
}

void NodeGraph::Initialize() {
    StartNodes(InStartOrder(Nodes), "NodeGraph");
}

void NodeGraphInitializer::Describe(TypeBuilder<NodeGraphInitializer>& type) {
    type.WakeOrder(-100);
    type.Field("Graph", &NodeGraphInitializer::Graph);
}

void NodeGraphInitializer::Validate(DataCheck& check) {
    // Has to choose as Awake does, or the check would cover nodes other than those started.
    const auto nodes = Graph ? Graph->Nodes : Assets::All<Node>(ResourceFolder);
    const std::unordered_set<Handle<Node>> started(nodes.begin(), nodes.end());
    for (const Handle<Node>& node : Assets::All<Node>())
        if (!started.contains(node))
            check.Error("the graph leaves out the node {} ({})", Quote(node), node->Location());
}

void NodeGraphInitializer::Awake() {
    const bool fromFolder = !Graph;
    if (fromFolder) {
        Log::Info("[NodeGraphInitializer] Loading Board Nodes");
        _nodes = InStartOrder(Assets::All<Node>(ResourceFolder));
        Log::Info("[NodeGraphInitializer] Loading completed, initializing...");
    } else {
        Log::Info("[NodeGraphInitializer] Using nodes from NodeGraph");
        _nodes = InStartOrder(Graph->Nodes);
    }
    StartNodes(_nodes, "NodeGraphInitializer");
    if (fromFolder)
        Log::Info("[NodeGraphInitializer] Initializing completed");
}

} // namespace HVUtils::Board
