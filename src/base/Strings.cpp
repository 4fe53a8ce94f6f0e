/*
 * Cuts, searches and recases text byte by byte, so UTF-8 passes through whole. The cutting
 * functions return views into the caller's text, which must outlive them; the others build new
 * strings. Both case functions share one helper that moves a run of 26 letters.
 */
#include "base/Strings.h"

namespace Strings {
namespace {

// Moves 'C' by its distance from `from`: 'C' - 'A' + 'a' is 'c'. Bytes outside the 26 letters stay
// as they are.
std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted)
        if (c >= from && c < from + 26)
            c = static_cast<char>(c - from + to);
    return shifted;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Space = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(Space);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Space) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

// An empty `from` changes nothing, as it would match forever. What was put in is not searched
// again: "aaa" with "aa" replaced by "b" gives "ba".
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest after the last separator is a piece too, so "a," gives "a" and "", and an empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

} // namespace Strings
