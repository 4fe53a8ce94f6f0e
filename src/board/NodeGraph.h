#pragma once

#include "board/Node.h"

namespace HVUtils::Board {

/// A frame that a tool would draw around some nodes.
class NodeGroup final : public Asset {
public:
    static void Describe(TypeBuilder<NodeGroup>& type);

    std::string Title;
    Rect Position;
    Handle<Asset> Icon;
};

/// The named nodes to start, in order.
class NodeGraph final : public Asset {
public:
    static void Describe(TypeBuilder<NodeGraph>& type);

    void OnLoaded() override;
    void Initialize();

    List<Handle<Node>> Nodes;
    List<Handle<NodeGroup>> Groups;

private:
    /// A node, or with a closing slash a whole folder: "shop/", or "/" for all the data. A node keeps the first place
    /// that it is given.
    struct Entry {
        void ReadData(const DataNode& entry, DataReader& reader);

        Handle<Board::Node> Node;
        std::string Folder;
        DataLocation Location;
    };

    List<Entry> _entries;
};

/// Starts the board when the scene wakes, before the components that subscribe to it.
class NodeGraphInitializer final : public Component {
public:
    static void Describe(TypeBuilder<NodeGraphInitializer>& type);

    void Validate(DataCheck& check) override;

    /// Without one, the nodes of the folder "Board" are started.
    Handle<NodeGraph> Graph;

private:
    void Awake() override;

    List<Handle<Node>> _nodes;
};

/// The order in which the listed nodes and all inline nodes start: those that must precede their sources, downstream
/// ones first; the inline nodes that take input; the listed nodes as listed; the inline sources.
List<Handle<Node>> InStartOrder(const List<Handle<Node>>& listed);

/// Calls `Initialize` on every node, then `PostInitialize`. A node that throws is logged, and the others still start.
void StartNodes(const List<Handle<Node>>& nodes, std::string_view tag);

} // namespace HVUtils::Board
