#include "script/compiler/CompilerException.h"

#include "base/Format.h"
#include "script/parsing/ParserException.h"

namespace HVUtils::Scripting {

std::string_view CompilerException::GetFullLines(std::string_view source, int start, int end) {
    const std::size_t from = source.substr(0, start).rfind('\n') + 1;
    return source.substr(0, source.find('\n', end)).substr(from);
}

int CompilerException::LineNumber(std::string_view source) const {
    return HVUtils::Parsing::LineNumberAt(source, End);
}

std::string CompilerException::Format(std::string_view source) const {
    return ::Format("{}\n\n{}| {}{}{}", what(), LineNumber(source), GetFullLines(source, Start, End),
                    HelpText.empty() ? "" : "\n\n", HelpText);
}

} // namespace HVUtils::Scripting
