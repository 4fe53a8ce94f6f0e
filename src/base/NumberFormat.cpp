/*
 * Turns a number into text in two steps: the format is parsed into a `NumberLayout`, then `Write`
 * rounds the magnitude and assembles sign, prefix, digits and suffix from it. General formats
 * bypass both steps through `ToText`. That test must come first, since `ParseStandard` takes the
 * format's first character off and cannot be given an empty one.
 */
#include "base/NumberFormat.h"

#include "base/Format.h"
#include "base/Quote.h"
#include "base/Strings.h"

#include <algorithm>
#include <cmath>

namespace {

// The prefix and suffix of a pattern are views into the format text, so a layout must not outlive
// it.
struct NumberLayout {
    int MinDigits = 1;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool IsGrouped = false;
    std::string_view Prefix;
    std::string_view Suffix;
};

bool IsGeneral(std::string_view format) {
    return format.empty() || format == "G" || format == "g";
}

std::optional<NumberLayout> ParseStandard(std::string_view format) {
    const auto count =
        format.size() == 1 ? std::optional<std::uint8_t>(2) : Strings::Parse<std::uint8_t>(format.substr(1));
    if (!count)
        return std::nullopt;
    const std::string kind = Strings::ToUpper(format.substr(0, 1));
    // "D" alone means one digit, not the two that the other letters default to; "D0" gives one as
    // well.
    if (kind == "D")
        return NumberLayout{.MinDigits = format.size() == 1 ? 1 : std::max<int>(*count, 1)};
    if (kind != "N" && kind != "F" && kind != "P")
        return std::nullopt;
    return NumberLayout{1, *count, *count, kind != "F", "", kind == "P" ? "%" : ""};
}

std::optional<NumberLayout> ParsePattern(std::string_view format) {
    const std::size_t first = format.find_first_of("0#");
    if (first == std::string_view::npos)
        return std::nullopt;
    // "x0.#%" splits into prefix "x", digits "0.#" and suffix "%": at least one whole digit, at
    // most one decimal.
    const std::size_t end = format.find_last_of("0#") + 1;
    const std::string_view digits = format.substr(first, end - first);
    const auto parts = Strings::Split(digits, '.');
    if (parts.size() > 2 || digits.find_first_not_of("0#,.") != std::string_view::npos)
        return std::nullopt;

    const auto zerosIn = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };
    const std::string_view decimals = parts.size() == 2 ? parts[1] : "";
    return NumberLayout{zerosIn(parts[0]),
                        zerosIn(decimals),
                        static_cast<int>(decimals.size()),
                        parts[0].find(',') != std::string_view::npos,
                        format.substr(0, first),
                        format.substr(end)};
}

std::optional<NumberLayout> Parse(std::string_view format) {
    const auto standard = ParseStandard(format);
    return standard ? standard : ParsePattern(format);
}

std::string Write(double number, std::string_view format, std::string_view groupSeparator) {
    const auto layout = Parse(format);
    if (!layout)
        throw FormatError(Format("{} is no number format", Quote(format)));
    // Infinity and NaN have no digits to lay out, yet an unknown format has already thrown.
    if (!std::isfinite(number))
        return ToText(number);
    // Scaled before rounding: 0.125 as "P0" becomes 12.5, then 12%.
    if (layout->Prefix.find('%') != std::string_view::npos || layout->Suffix.find('%') != std::string_view::npos)
        number *= 100;

    const std::string rounded = Format("{:.{}f}", std::abs(number), layout->MaxDecimals);
    const auto parts = Strings::Split(rounded, '.');
    // A lone zero is dropped so that `MinDigits` decides: 0.5 gives ".5" with "#.0" but "0.5" with
    // "0.0".
    std::string whole(parts[0] == "0" ? "" : parts[0]);
    whole.insert(0, std::max(layout->MinDigits - static_cast<int>(whole.size()), 0), '0');
    // Working from the right leaves the positions still to come unshifted: 1234567 becomes
    // 1234,567, then 1,234,567.
    for (int at = static_cast<int>(whole.size()) - 3; layout->IsGrouped && at > 0; at -= 3)
        whole.insert(at, groupSeparator);

    std::string_view decimals = parts.size() == 2 ? parts[1] : "";
    while (std::ssize(decimals) > layout->MinDecimals && decimals.ends_with('0'))
        decimals.remove_suffix(1);

    // -0.001 as "F2" rounds to 0.00 and loses its minus sign.
    const bool isNegative = number < 0 && rounded.find_first_of("123456789") != std::string::npos;
    return Format("{}{}{}{}{}{}", isNegative ? "-" : "", layout->Prefix, whole, decimals.empty() ? "" : ".", decimals,
                  layout->Suffix);
}

} // namespace

bool IsNumberFormat(std::string_view format) {
    return IsGeneral(format) || Parse(format);
}

std::string FormatNumber(int number, std::string_view format, std::string_view groupSeparator) {
    return IsGeneral(format) ? ToText(number) : Write(number, format, groupSeparator);
}

// `ToText` sees the float itself; widened to double, 0.1f would show extra digits.
std::string FormatNumber(float number, std::string_view format, std::string_view groupSeparator) {
    return IsGeneral(format) ? ToText(number) : Write(number, format, groupSeparator);
}
