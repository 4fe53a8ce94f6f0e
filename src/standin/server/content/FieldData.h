#pragma once

// Reads and writes, as YAML and by field name, whatever is declared with WIRE_FIELD: the protocol's records, and the
// server's own structs, whose members may also be plain texts, ids, lists and structs.

#include "base/Quote.h"
#include "base/Strings.h"
#include "engine/assets/DataNode.h"
#include "protocol/Fields.h"
#include "protocol/Ids.h"

namespace Standin {

template <class T>
concept IsId = std::is_base_of_v<Protocol::Identifier<T, decltype(T::value)>, T>;

/// A list's item, completed from the earlier item that its key `like` names.
DataNode WithLikeness(const DataNode& item, std::span<const DataNode> earlier);

/// Adds the text to `out` in double quotes, with its quotes, backslashes and control characters escaped.
void AppendQuoted(std::string_view text, std::string& out);

template <class T>
void ReadData(const DataNode& node, T& value);

/// Reads the fields that a map names; the rest become zero or empty. Returns the names of all fields.
template <class T>
List<std::string_view> ReadFields(const DataNode& map, T& record) {
    List<std::string_view> names;
    Protocol::ForEachField(record, [&]<class Member>(Protocol::FieldInfo field, Member& member) {
        names.push_back(field.Name);
        if (const DataNode* given = map.Find(field.Name)) {
            ReadData(*given, member);
        } else if constexpr (Protocol::IsRequired<Member>) {
            map.Fail("{} is missing", Quote(field.Name));
        } else if constexpr (Protocol::SharedList<Member>) {
            member = MakeRef<typename Member::Target>();
        } else if constexpr (IsRef<Member>) {
            if (!field.IsOptional)
                ReadData(DataNode{.Kind = DataNode::Kinds::Map, .Location = map.Location}, member);
        }
    });
    return names;
}

void RefuseUnknownKeys(const DataNode& map, const List<std::string_view>& known);

/// Throws a `DataError` at the first mistake.
template <class T>
void ReadData(const DataNode& node, T& value) {
    const auto expect = [&](const auto& parsed) {
        if (!parsed)
            node.Fail("{} is no {}", Quote(node.Text()), TypeName(typeid(T)));
        value = static_cast<T>(*parsed);
    };
    if constexpr (std::is_same_v<T, bool>) {
        expect(node.Text() == "true" || node.Text() == "false" ? std::optional(node.Text() == "true") : std::nullopt);
    } else if constexpr (std::is_arithmetic_v<T>) {
        expect(Strings::Parse<T>(node.Text()));
    } else if constexpr (NamedEnum<T>) {
        const std::optional<int> named = EnumTableOf(T{}).Find(node.Text());
        expect(named ? named : Strings::Parse<int>(node.Text()));
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = node.Text();
    } else if constexpr (IsId<T>) {
        ReadData(node, value.value);
    } else if constexpr (Protocol::IsOptional<T> || Protocol::IsRequired<T>) {
        typename T::value_type held{};
        ReadData(node, held);
        value = std::move(held);
    } else if constexpr (IsRef<T>) {
        value = MakeRef<typename T::Target>();
        ReadData(node, *value);
    } else if constexpr (IsList<T>) {
        std::vector<DataNode> items;
        for (const DataNode& item : node.Items())
            ReadData(items.emplace_back(WithLikeness(item, items)), value.emplace_back());
    } else {
        RefuseUnknownKeys(node, ReadFields(node, value));
    }
}

/// Adds the value's YAML to `out`, which keeps its room from one call to the next.
template <class T>
void WriteData(const T& value, std::string& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
        fmt::format_to(std::back_inserter(out), "{}", value);
    } else if constexpr (NamedEnum<T>) {
        const auto members = EnumTableOf(value).Members();
        if (const auto member = std::ranges::find(members, static_cast<int>(value), &EnumTable::Member::Number);
            member != members.end())
            out += member->Name;
        else
            fmt::format_to(std::back_inserter(out), "{}", static_cast<int>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendQuoted(value, out);
    } else if constexpr (IsId<T>) {
        WriteData(value.value, out);
    } else if constexpr (Protocol::IsOptional<T> || Protocol::IsRequired<T> || IsRef<T>) {
        if (value)
            WriteData(*value, out);
        else
            out += "none";
    } else if constexpr (IsList<T>) {
        out += '[';
        for (bool first = true; const auto& item : value) {
            if (!std::exchange(first, false))
                out += ", ";
            WriteData(item, out);
        }
        out += ']';
    } else {
        out += '{';
        bool first = true;
        Protocol::ForEachField(value, [&](Protocol::FieldInfo field, const auto& member) {
            if (!std::exchange(first, false))
                out += ", ";
            out += field.Name;
            out += ": ";
            WriteData(member, out);
        });
        out += '}';
    }
}

} // namespace Standin
