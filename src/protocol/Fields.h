#pragma once

#include "protocol/Record.h"

#include <array>
#include <type_traits>
#include <utility>

namespace Protocol {

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool IsRequired = false;
template <class T>
inline constexpr bool IsRequired<Required<T>> = true;

template <class T>
concept SharedList = IsRef<T> && IsList<typename T::Target>;

enum class FieldOrder { Ascending, Descending };

namespace Detail {

template <class T, int... Number>
consteval auto DeclaredNumbers(FieldOrder order, std::integer_sequence<int, Number...>) {
    constexpr bool declared[] = {HasField<T, Number>...};
    std::array<int, FieldCount<T>> numbers{};
    size_t found = 0;
    for (const int number : {Number...}) {
        if (declared[number])
            numbers[order == FieldOrder::Ascending ? found++ : numbers.size() - ++found] = number;
    }
    return numbers;
}

template <auto Numbers, class T, class Visitor, size_t... Index>
[[gnu::always_inline]] inline void VisitFields(T& record, Visitor& visit, std::index_sequence<Index...>) {
    (visit(T::InfoOf(FieldNumber<Numbers[Index]>{}), T::FieldOf(FieldNumber<Numbers[Index]>{}, record)), ...);
}

} // namespace Detail

/// Calls `visit(FieldInfo, member)` for each field of a record, message or id. A member is a number, a bool or an
/// enumeration; a `Required` text or id; an `std::optional` number, enumeration or text; a `Ref` to a record; or a
/// `Ref` to a `List` of numbers, enumerations, ids or `Ref`s to records.
template <FieldOrder Order = FieldOrder::Ascending, class T, class Visitor>
[[gnu::always_inline]] inline void ForEachField(T& record, Visitor&& visit) {
    constexpr auto numbers = Detail::DeclaredNumbers<std::remove_const_t<T>>(Order, FieldNumbers{});
    if constexpr (!numbers.empty())
        Detail::VisitFields<numbers>(record, visit, std::make_index_sequence<numbers.size()>{});
}

} // namespace Protocol
