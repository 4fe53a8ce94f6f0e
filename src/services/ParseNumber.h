#pragma once

#include "base/Strings.h"

namespace Integration {

/// Allows white space around the number, and a plus sign.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Strings::Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return Strings::Parse<Number>(text);
}

} // namespace Integration
