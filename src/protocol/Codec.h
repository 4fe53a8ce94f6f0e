#pragma once

// Derives the operations of Record<> from the field declarations. Only this layer's own sources include it.

#include "base/Format.h"
#include "protocol/Builder.h"
#include "protocol/Fields.h"
#include "protocol/Reader.h"

namespace Protocol {
namespace Codec {

/// Peers rely on two oddities here: an enumeration is tagged as counted although it is a bare varint, and a list has
/// the wire type of its elements, so a list of numbers is tagged as a varint although it is counted.
template <class T>
consteval int WireTypeOf() {
    if constexpr (IsOptional<T>)
        return WireTypeOf<typename T::value_type>();
    else if constexpr (SharedList<T>)
        return WireTypeOf<typename T::Target::value_type>();
    else if constexpr (std::is_integral_v<T>)
        return WireType::VarInt;
    else if constexpr (std::is_same_v<T, float>)
        return WireType::Float32;
    else
        return WireType::Counted;
}

/// Numbers go through the cursor. Texts and records are written by the builder, which takes the head for that long.
template <class T>
[[gnu::always_inline]] inline void WriteValue(Builder& builder, Builder::Cursor& cursor, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        cursor.PrependBool(value);
    } else if constexpr (std::is_integral_v<T>) {
        cursor.PrependVarInt(value);
    } else if constexpr (std::is_enum_v<T>) {
        cursor.PrependVarInt(static_cast<int32_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        cursor.PrependFloat32(value);
    } else if constexpr (IsList<T>) {
        const int64_t end = cursor.Head();
        for (auto item = value.rbegin(); item != value.rend(); ++item)
            WriteValue(builder, cursor, *item);
        cursor.PrependVarInt(end - cursor.Head());
    } else if constexpr (std::is_same_v<T, std::string> || IBuildable<T>) {
        builder.Close(cursor);
        if constexpr (std::is_same_v<T, std::string>)
            builder.PrependString(value);
        else
            value.WriteTo(builder);
        cursor = builder.Open();
    } else {
        WriteValue(builder, cursor, *value);
    }
}

/// An ArgumentError for a text, a NullReferenceError for anything else.
[[noreturn]] void FailAbsent(const std::type_info& record, const char* field, bool isText);

template <class Owner, class T>
[[gnu::always_inline]] inline void WriteField(Builder& builder, Builder::Cursor& cursor, FieldInfo field,
                                              const T& value) {
    if constexpr (IsOptional<T> || IsRequired<T> || IsRef<T>) {
        if (!value) {
            if (IsOptional<T> || field.IsOptional)
                return;
            builder.Close(cursor);
            FailAbsent(typeid(Owner), field.Name, std::is_same_v<T, Required<std::string>>);
        }
    }
    if constexpr (std::is_same_v<T, int32_t>)
        field.IsZigzag ? cursor.PrependSignedVarInt(value) : cursor.PrependVarInt(value);
    else
        WriteValue(builder, cursor, value);
    cursor.PrependTag(field.Number, WireTypeOf<T>());
}

template <class T>
void WriteFields(Builder& builder, const T& record) {
    const int64_t end = builder.Head();
    Builder::Cursor cursor = builder.Open();
    ForEachField<FieldOrder::Descending>(
        record, [&](FieldInfo field, const auto& value)
                    __attribute__((always_inline)) { WriteField<T>(builder, cursor, field, value); });
    builder.Close(cursor);
    builder.PrependVarInt(end - builder.Head());
}

/// Reads a byte count and gives the offset at which the counted bytes end. The count is not to be trusted: it only
/// ever ends a loop, and the reader stops that loop at the end of the message.
inline int64_t ReadEnd(Reader& reader) {
    const int64_t count = reader.ReadVarInt();
    return reader.Offset() + count;
}

template <class T>
T ReadValue(Reader& reader) {
    if constexpr (std::is_same_v<T, bool>)
        return reader.ReadVarIntAsBool();
    else if constexpr (std::is_same_v<T, int64_t>)
        return reader.ReadVarIntAsLong();
    else if constexpr (std::is_same_v<T, int32_t> || std::is_enum_v<T>)
        return static_cast<T>(reader.ReadVarInt());
    else if constexpr (std::is_same_v<T, float>)
        return reader.ReadFloat32();
    else if constexpr (std::is_same_v<T, std::string>)
        return reader.ReadString();
    else if constexpr (IsOptional<T> || IsRequired<T>)
        return ReadValue<typename T::value_type>(reader);
    else if constexpr (IsRef<T>)
        return T::Target::ReadFrom(reader);
    else
        return T::ReadFrom(reader);
}

/// A field that occurs twice keeps its last value, but a list collects the items of both.
template <class T>
[[gnu::always_inline]] inline void ReadField(Reader& reader, FieldInfo field, T& value) {
    if constexpr (SharedList<T>) {
        for (const int64_t end = ReadEnd(reader); reader.Offset() < end;)
            value->push_back(ReadValue<typename T::Target::value_type>(reader));
    } else if constexpr (std::is_same_v<T, int32_t>) {
        value = field.IsZigzag ? reader.ReadSignedVarInt() : reader.ReadVarInt();
    } else {
        value = ReadValue<T>(reader);
    }
}

/// Fields are tried in the order in which peers write them, so one pass normally reads them all. Any other order only
/// takes more passes, and a pass that reads nothing has met a field that this record does not have.
template <class T>
void ReadFields(Reader& reader, T& record) {
    for (const int64_t end = ReadEnd(reader); reader.Offset() < end;) {
        const int64_t start = reader.Offset();
        ForEachField(
            record, [&](FieldInfo field, auto& value) __attribute__((always_inline)) {
                if (reader.Offset() < end && reader.TryReadTag(field.Number))
                    ReadField(reader, field, value);
            });
        if (reader.Offset() == start)
            reader.SkipWireType(reader.ReadTag().WireType);
    }
}

/// A number is its own hash, and whatever is absent hashes to 0.
template <class T>
size_t HashOf(const T& value) {
    if constexpr (IsOptional<T> || IsRequired<T>)
        return value ? HashOf(*value) : 0;
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return static_cast<size_t>(value);
    else if constexpr (requires { value->GetHashCode(); })
        return value ? value->GetHashCode() : 0;
    else
        return std::hash<T>()(value);
}

template <SingleField T>
const auto& OnlyField(const T& record) {
    return T::FieldOf(FieldNumber<0>{}, record);
}

} // namespace Codec

template <class Self>
Ref<Self> Record<Self>::WithEmptyLists() {
    Ref<Self> record = MakeRef<Self>();
    ForEachField(*record, []<class T>(FieldInfo, T& value) {
        if constexpr (SharedList<T>)
            value = MakeRef<typename T::Target>();
    });
    return record;
}

template <class Self>
Ref<Self> Record<Self>::ReadFrom(Reader& reader) {
    Ref<Self> record = WithEmptyLists();
    Codec::ReadFields(reader, *record);
    return record;
}

template <class Self>
void Record<Self>::WriteTo(Builder& builder) const {
    Codec::WriteFields(builder, static_cast<const Self&>(*this));
}

template <class Self>
bool Record<Self>::Equals(const Self& other) const requires SingleField<Self> {
    return Codec::OnlyField(static_cast<const Self&>(*this)) == Codec::OnlyField(other);
}

template <class Self>
size_t Record<Self>::GetHashCode() const requires SingleField<Self> {
    return Codec::HashOf(Codec::OnlyField(static_cast<const Self&>(*this)));
}

template <class Self>
std::string Record<Self>::ToString() const requires SingleField<Self> {
    return ToText(Codec::OnlyField(static_cast<const Self&>(*this)));
}

} // namespace Protocol
