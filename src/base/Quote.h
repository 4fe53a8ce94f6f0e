#pragma once

#include "base/Format.h"

#include <span>

/// The longest piece of a text that `Quote` shows, in characters.
constexpr std::size_t MostQuoted = 80;

/// How a message shows a text that came from outside (data, a link, an option): in single quotes, valid and printable
/// whatever it holds, and cut after `MostQuoted` characters with "…". Malformed UTF-8 becomes U+FFFD, and a control or
/// format character (an escape, a line break, a right-to-left override, a zero width space) '?'.
std::string Quote(std::string_view text);

/// The same piece without the quotes: for a message whose own words show the text bare, as in "Unknown action: jump",
/// and for the lines of a source shown below a message, whose tabs stay when `kept` is "\t".
std::string Excerpt(std::string_view text, std::string_view kept = {});

/// How a message shows the path of a file: whole if it is short, or else its end, with the file's name, cut after a
/// slash and shown as "…/d/d/p.yaml", at most `MostQuoted` characters of it. It is valid and printable as `Excerpt`
/// makes a text.
std::string ShortPath(std::string_view path);

/// How many names a message lists before it counts the rest.
constexpr std::size_t MostNamed = 8;

/// The names as they are given, joined with ", ": the first `MostNamed` of them, and then how many more there are, as
/// in "'a', 'b', 12 more".
std::string NameSome(std::span<const std::string> names);

/// Quotes the text form of anything, such as an asset's path.
template <class T>
requires(!std::is_convertible_v<const T&, std::string_view>) std::string Quote(const T& value) {
    return Quote(std::string_view(ToText(value)));
}
