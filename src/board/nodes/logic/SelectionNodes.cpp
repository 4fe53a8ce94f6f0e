/*
 * Chooses which of several active inputs a node shows. `HeldInputs` remembers the active inputs of
 * every scope in order of arrival, and both nodes use it to find what to show once an input goes
 * off. `OrNode` shows the latest arrival, while `PriorityNode` lets a lower port number hold back
 * higher ones.
 */
#include "board/nodes/logic/SelectionNodes.h"

#include "base/Quote.h"
#include "base/Strings.h"

namespace HVUtils::Board {

void HeldInputs::Hold(int port, const Scope& scope, const Value& value) {
    // Keeps one entry per port and scope, and moves a repeated activation to the end, where it
    // counts as the newest.
    Release(port, scope);
    _entries.push_back({port, scope, value});
}

bool HeldInputs::Release(int port, const Scope& scope) {
    return std::erase_if(_entries, [&](const Entry& entry) { return entry.Port == port && entry.Scope == scope; }) > 0;
}

// `lastPort` is inclusive. The result is a copy, so it stays valid after the entry is released.
std::optional<HeldInputs::Entry> HeldInputs::Newest(const Scope& scope, int lastPort) const {
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry)
        if (entry->Port <= lastPort && entry->Scope == scope)
            return *entry;
    return std::nullopt;
}

void OrNode::Describe(TypeBuilder<OrNode>& type) {
    type.Display("Или (Or)", Styles::Logic);
    type.Field("Output", &OrNode::Output);
}

void OrNode::OnPortActivated(const Scope& scope, int port, const Value& arg) {
    _activations.Hold(port, scope, arg);
    Output.Activate(scope, arg);
}

void OrNode::OnPortDeactivated(const Scope& scope, int port) {
    // Asked before the release, which may remove this very entry. A successful release proves that
    // the scope had an entry, so `shown` is set when it is read.
    const auto shown = _activations.Newest(scope);
    // If port 1 sent "a" and then port 2 sent "b", the end of port 1 leaves "b" alone, while the
    // end of port 2 brings "a" back.
    if (!_activations.Release(port, scope) || shown->Port != port)
        return;
    if (const auto fallback = _activations.Newest(scope))
        Output.Activate(scope, fallback->Value);
    else
        Output.Deactivate(scope);
}

int OrNode::ConnectPort(const std::string& name, const DataLocation& wire) {
    if (name.empty())
        return --_lastUnnamedPort;
    if (const auto number = Strings::Parse<std::uint16_t>(name))
        return *number;
    throw DataError(
        wire, Format("{} has no port {} (an OrNode's ports are numbers, or left out)", Quote(*this), Quote(name)));
}

void PriorityNode::Describe(TypeBuilder<PriorityNode>& type) {
    type.Display("Приоритет (Priority)", Styles::Logic);
    type.Port("High", HighPort);
    type.Port("Low", LowPort);
    type.Field("Result", &PriorityNode::Result);
    type.Field("AdditionalPorts", &PriorityNode::AdditionalPorts);
}

void PriorityNode::OnPortActivated(const Scope& scope, int port, const Value& arg) {
    _activations.Hold(port, scope, arg);
    // An outranked input is still held, so it can be shown later without being sent again.
    if (!IsOutranked(scope, port))
        Result.Activate(scope, arg);
}

void PriorityNode::OnPortDeactivated(const Scope& scope, int port) {
    // An outranked port was not on show, so its end leaves `Result` alone.
    if (!_activations.Release(port, scope) || IsOutranked(scope, port))
        return;
    if (const auto fallback = _activations.Newest(scope))
        Result.Activate(scope, fallback->Value);
    else
        Result.Deactivate(scope);
}

int PriorityNode::ConnectPort(const std::string& name, const DataLocation& wire) {
    const auto number = Strings::Parse<std::uint16_t>(name);
    // A number from 0 to 65535 is the port itself; other names, such as "High", are left to the
    // base class.
    return number ? *number : Node::ConnectPort(name, wire);
}

bool PriorityNode::IsOutranked(const Scope& scope, int port) const {
    // For port 2 this looks for a held input on port 1 or lower in the same scope.
    return _activations.Newest(scope, port - 1).has_value();
}

} // namespace HVUtils::Board
