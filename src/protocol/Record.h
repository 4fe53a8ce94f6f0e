#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "protocol/Required.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Protocol {

class Builder;
class Reader;

/// Anything that can write its encoding in front of what a builder holds: records, messages and ids.
template <class T>
concept IBuildable = requires(const T& object, Builder& builder) {
    object.WriteTo(builder);
};

/// What a field's type does not already say about it.
struct FieldInfo {
    int Number;
    const char* Name;
    /// A nested record that may be left out. Any other optional field is an std::optional.
    bool IsOptional = false;
    bool IsZigzag = false;
};

template <int Number>
struct FieldNumber {};

/// Declares a member together with its place on the wire; writing, reading and ForEachField() all follow from this one
/// line. A number that is used twice does not compile.
#define WIRE_FIELD(number, Type, name, ...)                                                                            \
    static constexpr ::Protocol::FieldInfo InfoOf(::Protocol::FieldNumber<number>) {                                   \
        return {.Number = number, .Name = #name, __VA_ARGS__};                                                         \
    }                                                                                                                  \
    static auto& FieldOf(::Protocol::FieldNumber<number>, auto& self) {                                                \
        return self.name;                                                                                              \
    }                                                                                                                  \
    Type name {}

template <class T, int Number>
concept HasField = requires {
    T::InfoOf(FieldNumber<Number>{});
};

/// A tag is one byte, five bits of which hold the field number.
using FieldNumbers = std::make_integer_sequence<int, 32>;

template <class T, int... Number>
consteval int CountFields(std::integer_sequence<int, Number...>) {
    return (HasField<T, Number> + ...);
}

template <class T>
inline constexpr int FieldCount = CountFields<T>(FieldNumbers{});

/// A record with a single field stands for that field: it compares, hashes and prints as the field does. The others
/// have no equality of their own and no text form, which keeps secrets such as the session token out of the log.
template <class T>
concept SingleField = HasField<T, 0> && FieldCount<T>
== 1;

/// The base of every record and message. It holds nothing, so they stay aggregates: `C2SGamePause{.pause = true}`.
/// The operations are compiled once, for the classes in RecordList.h and MessageList.h.
template <class Self>
struct Record {
    /// A new record whose lists are there and empty; in a plainly constructed one they are absent.
    static Ref<Self> WithEmptyLists();

    /// Fields that the bytes omit stay zero or absent, even required ones; lists are then empty.
    static Ref<Self> ReadFrom(Reader& reader);

    /// Fails if a field that is not optional is absent.
    void WriteTo(Builder& builder) const;

    bool Equals(const Self& other) const requires SingleField<Self>;
    size_t GetHashCode() const requires SingleField<Self>;
    std::string ToString() const requires SingleField<Self>;
};

template <SingleField T>
bool operator==(const T& left, const T& right) {
    return left.Equals(right);
}

} // namespace Protocol

template <Protocol::SingleField T>
struct std::hash<T> {
    size_t operator()(const T& record) const { return record.GetHashCode(); }
};
