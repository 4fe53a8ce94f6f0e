#pragma once

#include "script/parsing/Ast.h"

namespace HVUtils::Scripting {

/// A script that parses but means nothing: an unknown name, or arguments that do not fit.
struct CompilerException : Exception {
    CompilerException(const IAst& node, const std::string& message, std::string helpText = {})
        : Exception(message), Start(node.Start), End(node.End), HelpText(std::move(helpText)) {}

    /// The whole lines that a span touches, without the last line feed.
    static std::string_view GetFullLines(std::string_view source, int start, int end);

    /// The line on which the span ends.
    int LineNumber(std::string_view source) const;

    /// The message, the offending lines and the help text.
    std::string Format(std::string_view source) const;

    int Start;
    int End;
    /// Lists what would have been valid; may be empty.
    std::string HelpText;
};

} // namespace HVUtils::Scripting
