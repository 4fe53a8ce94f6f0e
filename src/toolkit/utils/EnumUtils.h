#pragma once

#include "base/Log.h"
#include "base/Strings.h"

namespace EnumUtils {

/// A member's name in any case, or a number. Anything else logs an error and gives zero.
template <NamedEnum TEnum>
TEnum EnumFromStringIgnoreCase(std::string_view value) {
    const std::string name = Strings::ToLower(Strings::Trim(value));
    for (const EnumTable::Member& member : EnumTableOf(TEnum{}).Members())
        if (Strings::ToLower(member.Name) == name)
            return static_cast<TEnum>(member.Number);
    if (const auto number = Strings::Parse<int>(name))
        return static_cast<TEnum>(*number);
    Log::Error("Invalid enum value \"{0}\" for type {1}", value, TypeName(typeid(TEnum)));
    return {};
}

} // namespace EnumUtils
