#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers. None of them looks at the locale, and only ASCII changes case.
namespace Strings {

std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

template <class Range>
std::string Join(const Range& pieces, std::string_view separator) {
    std::string text;
    bool first = true;
    for (const auto& piece : pieces) {
        if (!first)
            text += separator;
        text += piece;
        first = false;
    }
    return text;
}

/// The number that the whole text spells, if it fits the type.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

} // namespace Strings
