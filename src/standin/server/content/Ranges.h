#pragma once

// Every number that the server's data gives has a range, declared with its record type in Ranges.cpp, and data that
// leaves one is refused where it is written. Some pairs of numbers must also keep an order.

#include "base/Errors.h"
#include "base/Format.h"
#include "base/List.h"
#include "protocol/Fields.h"

#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Standin {

template <class T>
concept DataNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// A number, an optional one or a list of them.
template <class T>
concept NumberField = DataNumber<T> ||(Protocol::IsOptional<T>&& DataNumber<typename T::value_type>) ||
                      (IsList<T> && DataNumber<typename T::value_type>);

struct Range {
    double Least = 0;
    double Most = -1;

    /// False for a value that is not a number.
    bool Holds(double value) const { return value >= Least && value <= Most; }
};

/// What `Describe` has declared about the numbers of one record type.
template <class T>
class NumberRules {
public:
    struct Rule {
        std::function<const void*(const T&)> Locate;
        /// None for an optional number that is absent, one for each item of a list.
        std::function<List<double>(const T&)> Values;
        Range Limits;

        /// Data that gives less than `least` or more than `most` is refused.
        Rule& Between(double least, double most) {
            Limits = {least, most};
            return *this;
        }
    };

    /// The first of two fields may not be above the second.
    struct Ordering {
        const Rule* Lower;
        const Rule* Upper;
    };

    template <NumberField Member>
    Rule& Field(Member T::*member) {
        return _rules.emplace_back(Rule{
            .Locate = [member](const T& record) -> const void* { return &(record.*member); },
            .Values = [member](const T& record) { return ValuesOf(record.*member); },
        });
    }

    template <DataNumber Member>
    void Order(Member T::*lower, Member T::*upper) {
        _orders.push_back({Find(lower), Find(upper)});
    }

    /// Null when the member has no declared range.
    const Rule* Find(const T& record, const void* member) const {
        for (const auto& field : _rules)
            if (field.Locate(record) == member)
                return &field;
        return nullptr;
    }

    const std::deque<Rule>& Rules() const { return _rules; }
    const List<Ordering>& Orders() const { return _orders; }

private:
    template <class Member>
    static List<double> ValuesOf(const Member& member) {
        if constexpr (DataNumber<Member>)
            return {static_cast<double>(member)};
        else if constexpr (Protocol::IsOptional<Member>)
            return member ? List<double>{static_cast<double>(*member)} : List<double>{};
        else
            return List<double>(member.begin(), member.end());
    }

    template <class Member>
    const Rule* Find(Member T::*member) const {
        static const T sample{};
        const auto* field = Find(sample, &(sample.*member));
        if (!field)
            throw InvalidOperationError(Format("{} orders a field that has no range", TypeName(typeid(T))));
        return field;
    }

    std::deque<Rule> _rules;
    List<Ordering> _orders;
};

namespace Detail {

/// The rules of every type that declares some, by type. Built once, from Ranges.cpp.
const std::unordered_map<std::type_index, std::shared_ptr<const void>>& AllNumberRules();

} // namespace Detail

/// Empty for a type that has no numbers.
template <class T>
const NumberRules<T>& NumberRulesOf() {
    static const NumberRules<T> none;
    const auto& all = Detail::AllNumberRules();
    const auto found = all.find(typeid(T));
    return found == all.end() ? none : *static_cast<const NumberRules<T>*>(found->second.get());
}

} // namespace Standin
