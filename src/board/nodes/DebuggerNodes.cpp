/*
 * Connects board nodes to the in-game debugger. The button and the log are set up once, when the
 * node is initialized, whereas the string entry is written anew by each activation.
 */
#include "board/nodes/DebuggerNodes.h"

#include "framework/debugger/Debugger.h"

namespace HVUtils::Board {

void DebuggerButtonNode::Describe(TypeBuilder<DebuggerButtonNode>& type) {
    type.Display("F3 Debug Кнопка", Styles::Debug);
    type.Field("Output", &DebuggerButtonNode::Output);
    type.Field("Path", &DebuggerButtonNode::Path).Required();
}

void DebuggerButtonNode::PostInitialize() {
    Debugger::Display(Path, Callback<>(this, &DebuggerButtonNode::OnPressed));
}

void DebuggerLogNode::Describe(TypeBuilder<DebuggerLogNode>& type) {
    type.Display("F3 Debug Log", Styles::Debug);
    type.Field("Path", &DebuggerLogNode::Path).Required();
}

void DebuggerLogNode::Initialize() {
    // Must run before the first activation, since OnPortActivated writes to the logger without a
    // check.
    _logger = Debugger::CreateLogger(Path, 100, false);
}

void DebuggerLogNode::OnPortActivated(const Scope& scope, int, const Value& arg) {
    _logger.Write(LogLevel::Info, Format("{0} {1}", scope, arg), this);
}

void DebuggerStringNode::Describe(TypeBuilder<DebuggerStringNode>& type) {
    type.Display("F3 Debug строка", Styles::Debug);
    type.Field("Path", &DebuggerStringNode::Path).Required();
}

void DebuggerStringNode::OnPortActivated(const Scope&, int, const Value& arg) {
    // Kept in a local because the string_view below only points into it, so the text must live
    // until Display returns.
    const std::string text = arg.ToString();
    // An absent value is passed as nullopt, which keeps it distinct from a value whose text is
    // empty.
    Debugger::Display(Path, arg.HasValue() ? std::optional<std::string_view>(text) : std::nullopt);
}

} // namespace HVUtils::Board
