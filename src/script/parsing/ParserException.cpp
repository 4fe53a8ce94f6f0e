/*
 * Works out where in the source a parser error lies and renders it with its message.
 */
#include "script/parsing/ParserException.h"

#include "base/Quote.h"
#include "script/parsing/TextParser.h"

namespace HVUtils::Parsing {

int LineNumberAt(std::string_view source, int position) {
    return 1 + static_cast<int>(std::ranges::count(source.substr(0, std::max(0, position)), '\n'));
}

std::string ParserException::Format(std::string_view source) const {
    TextParser parser(source, std::max(0, Position));
    const std::string_view rest = parser.Maybe([&] { return parser.ReadNonEmptyStringUntilLineBreak(); });
    // The qualifier is needed because the member of the same name hides the free function.
    return ::Format("{}\n\n{}| {}", what(), LineNumberAt(source, Position), Excerpt(rest, "\t"));
}

} // namespace HVUtils::Parsing
