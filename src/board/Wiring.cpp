/*
 * Reads wire ends from data and later joins them to a node. Reading only stores each source with
 * its port name; `Connect` then looks up outputs and ports, so the nodes must be able to answer by
 * that time.
 */
#include "board/Wiring.h"

#include "board/Node.h"

namespace HVUtils::Board {

namespace {

/// Cuts ".Socket" off a name and returns it without the dot.
std::string TakeSocket(std::string& name) {
    // Looking for the slash as well keeps a dot in a folder name from counting: `a.b/Node` has no
    // socket, while `a/Node.Out` becomes `a/Node` and returns `Out`.
    const std::size_t dot = name.find_last_of("./");
    if (dot == std::string::npos || name[dot] != '.')
        return {};
    std::string socket = name.substr(dot + 1);
    name.resize(dot);
    return socket;
}

// `end` is a copy because the socket is cut out of it before the rest is read as a node.
WireEnd ReadWireEnd(DataNode end, DataReader& reader) {
    std::string socket = TakeSocket(end.Scalar);
    for (DataNode& entry : end.Children)
        if (entry.Key == "type")
            socket = TakeSocket(entry.Scalar);
    return {ReadAs<Handle<Node>>(end, reader), std::move(socket), end.Location};
}

} // namespace

void ForEachWireEnd(const DataNode& ends, DataReader& reader, const std::function<void(const WireEnd&)>& visit) {
    if (ends.IsList())
        for (const DataNode& item : ends.Items())
            ForEachWireEnd(item, reader, visit);
    else if (!ends.IsNone())
        visit(ReadWireEnd(ends, reader));
}

void IncomingWires::ReadData(const DataNode& sources, DataReader& reader) {
    const auto add = [&](const DataNode& ends, const std::string& port) {
        ForEachWireEnd(ends, reader, [&](const WireEnd& source) { _wires.push_back({source, port}); });
    };
    // A map with a `type` key is itself a single source. In other maps each key is a port.
    if (sources.IsMap() && !sources.Find("type"))
        for (const DataNode& entry : sources.Entries())
            add(entry, entry.Key);
    else
        add(sources, {});
}

void IncomingWires::Connect(Node& target) const {
    for (const auto& [source, port] : _wires) {
        Output& output = source.Node->FindOutput(source.Socket, source.Location);
        output.Targets.push_back({target, target.ConnectPort(port, source.Location)});
    }
}

} // namespace HVUtils::Board
