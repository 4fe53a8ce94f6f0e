#pragma once

#include "base/Handle.h"
#include "engine/assets/DataLocation.h"

#include <functional>
#include <vector>

class DataReader;
struct DataNode;

namespace HVUtils::Board {

class Node;

/// The far end of a wire, as data names it.
struct WireEnd {
    Handle<Board::Node> Node;
    /// The name of one of the node's ports or outputs; empty when it is left to the node.
    std::string Socket;
    DataLocation Location;
};

/// Reads `node`, `node.Socket`, `{ type: SomeNode.Socket, ... }`, or lists of these, which may nest. `none` is no wire.
void ForEachWireEnd(const DataNode& ends, DataReader& reader, const std::function<void(const WireEnd&)>& visit);

/// The wires that a node draws to itself with `From`, so that a feature can listen to an output without editing the
/// board that has it.
class IncomingWires {
public:
    /// Sources, or a map of them by port.
    void ReadData(const DataNode& sources, DataReader& reader);

    /// Adds `target` to the end of each source's targets. Throws a `DataError` for an unknown port or output.
    void Connect(Node& target) const;

private:
    struct Wire {
        WireEnd Source;
        std::string Port;
    };

    std::vector<Wire> _wires;
};

} // namespace HVUtils::Board
