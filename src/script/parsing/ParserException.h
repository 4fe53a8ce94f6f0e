#pragma once

#include "base/Errors.h"

#include <string_view>

namespace HVUtils::Parsing {

struct ParserException : Exception {
    ParserException(int position, const std::string& message) : Exception(message), Position(position) {}

    /// The message, then the line's number and what is left of the line from `Position` on.
    std::string Format(std::string_view source) const;

    int Position;
};

/// Its position is that of the source's last byte: -1 for an empty source.
struct EofParserException : ParserException {
    explicit EofParserException(std::string_view source)
        : ParserException(static_cast<int>(source.size()) - 1, "EOF") {}
};

/// The line, counted from 1, that a position lies on.
int LineNumberAt(std::string_view source, int position);

} // namespace HVUtils::Parsing
