#pragma once

// Reads and writes, as YAML and by field name, whatever is declared with WIRE_FIELD: the protocol's records, and the
// server's own structs, whose members may also be plain texts, ids, lists and structs.

#include "base/Strings.h"
#include "engine/assets/DataNode.h"
#include "protocol/Fields.h"
#include "protocol/Ids.h"

namespace Standin {

template <class T>
concept IsId = std::is_base_of_v<Protocol::Identifier<T, decltype(T::value)>, T>;

/// A list's item, completed from the earlier item that its key `like` names.
DataNode WithLikeness(const DataNode& item, std::span<const DataNode> earlier);

std::string Quoted(std::string_view text);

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
            map.Fail("'{}' is missing", field.Name);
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
            node.Fail("'{}' is no {}", node.Text(), TypeName(typeid(T)));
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

template <class T>
std::string WriteData(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T> || NamedEnum<T>) {
        return ToText(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Quoted(value);
    } else if constexpr (IsId<T>) {
        return WriteData(value.value);
    } else if constexpr (Protocol::IsOptional<T> || Protocol::IsRequired<T> || IsRef<T>) {
        return value ? WriteData(*value) : "none";
    } else if constexpr (IsList<T>) {
        std::vector<std::string> items;
        for (const auto& item : value)
            items.push_back(WriteData(item));
        return "[" + Strings::Join(items, ", ") + "]";
    } else {
        std::vector<std::string> entries;
        Protocol::ForEachField(value, [&](Protocol::FieldInfo field, const auto& member) {
            entries.push_back(field.Name + (": " + WriteData(member)));
        });
        return "{" + Strings::Join(entries, ", ") + "}";
    }
}

} // namespace Standin
