/*
 * Rebuilds an enumeration's numbering from the text of its enumerator list, then answers lookups
 * by linear search. The names are views into that text, so it must outlive the table.
 */
#include "base/Enum.h"

#include "base/Strings.h"

#include <algorithm>

EnumTable::EnumTable(std::string_view members) {
    // Counts as the compiler does: "A, B = 5, C" gives 0, 5 and 6.
    int number = 0;
    for (const std::string_view member : Strings::Split(members, ',')) {
        const auto equals = member.find('=');
        if (equals != std::string_view::npos)
            number = Strings::Parse<int>(Strings::Trim(member.substr(equals + 1))).value();
        // A trailing comma leaves an empty name, which is skipped.
        if (const auto name = Strings::Trim(member.substr(0, equals)); !name.empty())
            _members.push_back({name, number++});
    }
}

std::optional<int> EnumTable::Find(std::string_view name) const {
    const auto member = std::ranges::find(_members, name, &Member::Name);
    return member != _members.end() ? std::optional(member->Number) : std::nullopt;
}

bool EnumTable::Contains(int number) const {
    return std::ranges::find(_members, number, &Member::Number) != _members.end();
}

std::string EnumTable::NameOf(int number) const {
    // Of members that share a number, the first declared is found.
    const auto member = std::ranges::find(_members, number, &Member::Number);
    return member != _members.end() ? std::string(member->Name) : std::to_string(number);
}
