#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// An absolute URL of the form scheme://host[:port][/path][?query].
struct Url {
    static std::optional<Url> TryParse(std::string_view text);
    /// Throws `FormatError` where `TryParse` gives nothing.
    static Url Parse(std::string_view text);

    /// Writes every byte outside letters, digits and "-._~" as %XX.
    static std::string Escape(std::string_view text);
    /// Decodes %XX and nothing else; a malformed escape stays as it is.
    static std::string Unescape(std::string_view text);

    std::string Scheme;
    std::string Host; ///< An IPv6 address comes without its brackets.
    std::optional<uint16_t> Port;
    std::string Path;
    std::string Query; ///< Without the '?', still escaped.
};

} // namespace Engine
