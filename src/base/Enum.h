#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The member names of one enumeration.
class EnumTable {
public:
    struct Member {
        std::string_view Name;
        int Number;
    };

    /// `members` is the enumerator list as written: names, each with an optional decimal number.
    explicit EnumTable(std::string_view members);

    std::span<const Member> Members() const { return _members; }
    std::optional<int> Find(std::string_view name) const;
    bool Contains(int number) const;

    /// An undeclared number prints as itself.
    std::string NameOf(int number) const;

private:
    std::vector<Member> _members;
};

#define NAMED_ENUM_WITH(Linkage, Name, ...)                                                                            \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] Linkage const ::EnumTable& EnumTableOf(Name) {                                                    \
        static const ::EnumTable table(#__VA_ARGS__);                                                                  \
        return table;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

/// Declares an enumeration that can be printed and read from data: `NAMED_ENUM(Side, Player = 0, Opponent = 1);`
#define NAMED_ENUM(Name, ...) NAMED_ENUM_WITH(inline, Name, __VA_ARGS__)

/// The same, inside a class.
#define NAMED_MEMBER_ENUM(Name, ...) NAMED_ENUM_WITH(friend, Name, __VA_ARGS__)

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    EnumTableOf(value);
};

template <NamedEnum T>
std::string EnumName(T value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum T>
bool IsDeclared(T value) {
    return EnumTableOf(value).Contains(static_cast<int>(value));
}

/// Every member, in the order declared.
template <NamedEnum T>
std::vector<T> EnumValues() {
    std::vector<T> values;
    for (const auto& member : EnumTableOf(T{}).Members())
        values.push_back(static_cast<T>(member.Number));
    return values;
}
