#pragma once

#include "base/Enum.h"
#include "base/Errors.h"

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>

/// The text form of anything: its `ToString()`, an enumeration's name, "True" or "False", what a reference or an
/// optional holds (nothing when empty), and the type's name when there is no better one.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else if constexpr (NamedEnum<T>)
        return EnumName(value);
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<long long>(value));
    else if constexpr (std::is_arithmetic_v<T>)
        return fmt::vformat("{}", fmt::make_format_args(value));
    else if constexpr (requires { static_cast<bool>(value), *value; })
        return value ? ToText(*value) : std::string();
    else
        return TypeName(typeid(value));
}

/// A format pattern that is known at compile time, so outside text can never become one by accident.
struct Pattern {
    consteval Pattern(const char* text) : Text(text) {}

    std::string_view Text;
};

namespace Detail {

template <class T>
auto AsFormatArgument(const T& value) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
        return value;
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string_view(value);
    else
        return ToText(value);
}

} // namespace Detail

/// fmt's syntax, with `ToText` for everything but numbers.
template <class... Args>
std::string Format(Pattern pattern, const Args&... args) {
    return fmt::vformat(pattern.Text, fmt::make_format_args(Detail::AsFormatArgument(args)...));
}
