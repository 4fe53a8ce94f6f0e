#pragma once

#include "script/parsing/Ast.h"

namespace HVUtils::Scripting::inline Parsing::Formatter {

/// An action as script text, one action of a block to a line. Any other node gives an empty text.
std::string FormatAst(const IAst& rootNode);

} // namespace HVUtils::Scripting::inline Parsing::Formatter
