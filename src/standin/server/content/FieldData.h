#pragma once

// Reads and writes, as YAML and by field name, whatever is declared with WIRE_FIELD: the protocol's records, and the
// server's own structs, whose members may also be plain texts, ids, lists and structs.

#include "base/CopyBudget.h"
#include "base/Quote.h"
#include "base/Strings.h"
#include "engine/assets/DataNode.h"
#include "protocol/Fields.h"
#include "protocol/Ids.h"
#include "standin/server/content/Ranges.h"

namespace Standin {

template <class T>
concept IsId = std::is_base_of_v<Protocol::Identifier<T, decltype(T::value)>, T>;

/// A list's item, completed from the earlier item that its key `like` names. What it copies spends from `budget`.
DataNode WithLikeness(const DataNode& item, std::span<const DataNode> earlier, CopyBudget& budget);

/// Adds the text to `out` in double quotes, with its quotes, backslashes and control characters escaped.
void AppendQuoted(std::string_view text, std::string& out);

/// What reading checks besides the form. The server's data keeps each number within its range; a save file, which the
/// server wrote itself, is taken as it stands.
enum class NumberCheck { None, Ranges };

template <NumberCheck Check = NumberCheck::None, class T>
void ReadData(const DataNode& node, T& value, CopyBudget& budget);

template <class T>
void CheckNumbers(const DataNode& map, const T& record);

/// Reads the fields that a map names; the rest become zero or empty. Returns the names of all fields.
template <NumberCheck Check = NumberCheck::None, class T>
List<std::string_view> ReadFields(const DataNode& map, T& record, CopyBudget& budget) {
    List<std::string_view> names;
    Protocol::ForEachField(record, [&]<class Member>(Protocol::FieldInfo field, Member& member) {
        names.push_back(field.Name);
        if (const DataNode* given = map.Find(field.Name)) {
            ReadData<Check>(*given, member, budget);
        } else if constexpr (Protocol::IsRequired<Member>) {
            map.Fail("{} is missing", Quote(field.Name));
        } else if constexpr (Protocol::SharedList<Member>) {
            member = MakeRef<typename Member::Target>();
        } else if constexpr (IsRef<Member>) {
            if (!field.IsOptional)
                ReadData<Check>(DataNode{.Kind = DataNode::Kinds::Map, .Location = map.Location}, member, budget);
        }
    });
    if constexpr (Check == NumberCheck::Ranges)
        CheckNumbers(map, record);
    return names;
}

/// Throws a `DataError` at the first number of the record that leaves its range or its order. A number left out is
/// zero, and blamed on the record.
template <class T>
void CheckNumbers(const DataNode& map, const T& record) {
    const NumberRules<T>& rules = NumberRulesOf<T>();
    std::vector<std::pair<const typename NumberRules<T>::Rule*, std::string_view>> names;
    const auto writing = [&](std::string_view name, size_t item) -> const DataNode& {
        const DataNode* given = map.Find(name);
        if (given && given->IsList())
            return item < given->Children.size() ? given->Children[item] : *given;
        return given ? *given : map;
    };
    Protocol::ForEachField(record, [&]<class Member>(Protocol::FieldInfo field, const Member& member) {
        if constexpr (NumberField<Member>) {
            const auto* rule = rules.Find(record, &member);
            if (!rule)
                throw InvalidOperationError(Format("{} declares no range for '{}'", TypeName(typeid(T)), field.Name));
            names.emplace_back(rule, field.Name);
            const List<double> values = rule->Values(record);
            for (size_t i = 0; i < values.size(); ++i) {
                if (rule->Limits.Holds(values[i]))
                    continue;
                const DataNode& node = writing(field.Name, i);
                node.Fail("'{}' may be from {} to {}, not {}", field.Name, rule->Limits.Least, rule->Limits.Most,
                          node.IsScalar() ? Excerpt(node.Text()) : Format("{}", values[i]));
            }
        }
    });
    const auto nameOf = [&](const auto* rule) {
        return std::ranges::find(names, rule, &decltype(names)::value_type::first)->second;
    };
    for (const auto& [lower, upper] : rules.Orders())
        if (lower->Values(record).front() > upper->Values(record).front())
            writing(nameOf(lower), 0).Fail("'{}' may not be above '{}'", nameOf(lower), nameOf(upper));
}

void RefuseUnknownKeys(const DataNode& map, const List<std::string_view>& known);

/// Throws a `DataError` at the first mistake.
template <NumberCheck Check, class T>
void ReadData(const DataNode& node, T& value, CopyBudget& budget) {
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
        ReadData<Check>(node, value.value, budget);
    } else if constexpr (Protocol::IsOptional<T> || Protocol::IsRequired<T>) {
        typename T::value_type held{};
        ReadData<Check>(node, held, budget);
        value = std::move(held);
    } else if constexpr (IsRef<T>) {
        value = MakeRef<typename T::Target>();
        ReadData<Check>(node, *value, budget);
    } else if constexpr (IsList<T>) {
        std::vector<DataNode> items;
        for (const DataNode& item : node.Items())
            ReadData<Check>(items.emplace_back(WithLikeness(item, items, budget)), value.emplace_back(), budget);
    } else {
        RefuseUnknownKeys(node, ReadFields<Check>(node, value, budget));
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
