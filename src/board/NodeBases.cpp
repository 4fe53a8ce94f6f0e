/*
 * Holds the parts of the node bases that need no template: refusing wires into a source, warning
 * of a mismatched value and reading numbers.
 */
#include "board/NodeBases.h"

#include "base/Quote.h"

namespace HVUtils::Board {

int SourceNode::ConnectPort(const std::string&, const DataLocation& wire) {
    throw DataError(wire, Format("{} takes no input (it is a {})", Quote(*this), Type().Name));
}

void WarnOfArgType(const Node& node) {
    Log::Warning(node, "{} activated with different arg type", node.Name());
}

std::optional<float> TryGetNumber(const Value& arg) {
    // An int is tried first and converted, so 3 gives 3.0f.
    if (const auto integer = arg.TryGet<int>())
        return static_cast<float>(*integer);
    return arg.TryGet<float>();
}

} // namespace HVUtils::Board
