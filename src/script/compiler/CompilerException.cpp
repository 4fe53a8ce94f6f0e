/*
 * Cuts the lines around an error out of the source and lays them out with the message and help.
 */
#include "script/compiler/CompilerException.h"

#include "base/Quote.h"
#include "base/Strings.h"
#include "script/parsing/ParserException.h"

namespace HVUtils::Scripting {

std::string_view CompilerException::GetFullLines(std::string_view source, int start, int end) {
    // On the first line rfind finds nothing, and npos + 1 wraps to 0, the start of the source.
    const std::size_t from = source.substr(0, start).rfind('\n') + 1;
    // The tail is cut first, so that `from` still counts from the source's start. In "a\nbc\nd"
    // with start 2 and end 3, the cut leaves "a\nbc" and `from` is 2, giving "bc".
    return source.substr(0, source.find('\n', end)).substr(from);
}

int CompilerException::LineNumber(std::string_view source) const {
    return HVUtils::Parsing::LineNumberAt(source, End);
}

std::string CompilerException::Format(std::string_view source) const {
    std::vector<std::string> lines;
    for (const std::string_view line : Strings::Split(GetFullLines(source, Start, End), '\n'))
        lines.push_back(Excerpt(line, "\t"));
    // The leading :: is needed because this member hides the free function of the same name.
    return ::Format("{}\n\n{}| {}{}{}", what(), LineNumber(source), Strings::Join(lines, "\n"),
                    HelpText.empty() ? "" : "\n\n", HelpText);
}

} // namespace HVUtils::Scripting
