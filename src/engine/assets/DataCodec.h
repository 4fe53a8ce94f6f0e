#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/OrderedMap.h"
#include "base/Quote.h"
#include "engine/assets/DataReader.h"
#include "engine/scene/GameObject.h"

class Asset;

/// A plain struct with a `Describe` of its own: data gives it as a map of its fields.
template <class T>
concept Described = requires {
    &T::Describe;
};

/// A type with a data form of its own: `void ReadData(const DataNode&, DataReader&)`. It is copied by assignment,
/// unless it has `void CopyData(const T& original, const CloneMap&)` or is `Described`.
template <class T>
concept SelfReading = requires(T& value, const DataNode& node, DataReader& reader) {
    value.ReadData(node, reader);
};

/// Reads a field from data and copies it for an instantiation. Specialise it for a type that cannot have `ReadData`.
template <class T>
struct DataCodec;

template <class T>
T ReadAs(const DataNode& node, DataReader& reader) {
    T value{};
    DataCodec<T>::Read(value, node, reader);
    return value;
}

// Vectors are lists, or one number for every axis; a rotation is Euler angles; a rectangle is [x, y, width, height];
// a colour is "#rrggbb", "#rrggbbaa", [r, g, b, a] or [colour, alpha].
void ReadLiteral(bool& value, const DataNode& node);
void ReadLiteral(int& value, const DataNode& node);
void ReadLiteral(unsigned& value, const DataNode& node);
void ReadLiteral(std::int64_t& value, const DataNode& node);
void ReadLiteral(float& value, const DataNode& node);
void ReadLiteral(double& value, const DataNode& node);
void ReadLiteral(std::string& value, const DataNode& node);
void ReadLiteral(Vec2& value, const DataNode& node);
void ReadLiteral(Vec2Int& value, const DataNode& node);
void ReadLiteral(Vec3& value, const DataNode& node);
void ReadLiteral(Vec4& value, const DataNode& node);
void ReadLiteral(Quat& value, const DataNode& node);
void ReadLiteral(Rect& value, const DataNode& node);
void ReadLiteral(Color& value, const DataNode& node);

/// A member's name, as declared or in lower case with dashes: `TopLeft` is also "top-left".
int ReadEnumNumber(const EnumTable& table, const DataNode& node);

template <NamedEnum T>
void ReadLiteral(T& value, const DataNode& node) {
    value = static_cast<T>(ReadEnumNumber(EnumTableOf(value), node));
}

template <class T>
struct DataCodec {
    static void Read(T& value, const DataNode& node, DataReader& reader) {
        if constexpr (SelfReading<T>)
            value.ReadData(node, reader);
        else if constexpr (Described<T>)
            reader.ReadFields(&value, TypeOf<T>(), node);
        else
            ReadLiteral(value, node);
    }

    static void Copy(T& to, const T& from, const CloneMap& copies) {
        if constexpr (requires { to.CopyData(from, copies); })
            to.CopyData(from, copies);
        else if constexpr (Described<T>)
            TypeOf<T>().CopyFields(&to, &from, copies);
        else
            to = from;
    }
};

template <class T>
struct DataCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const DataNode& node, DataReader& reader) {
        DataCodec<T>::Read(value.emplace(), node, reader);
    }

    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CloneMap& copies) {
        if (from)
            DataCodec<T>::Copy(to.emplace(), *from, copies);
        else
            to.reset();
    }
};

/// A single scalar or map stands for a list of one; an item that is `none` keeps its default.
template <class T>
struct DataCodec<List<T>> {
    static void Read(List<T>& list, const DataNode& node, DataReader& reader) {
        list.clear();
        for (const DataNode& item : node.OneOrMany())
            list.push_back(item.IsNone() ? T{} : ReadAs<T>(item, reader));
    }

    static void Copy(List<T>& to, const List<T>& from, const CloneMap& copies) {
        to.clear();
        for (const T& original : from) {
            T copy{};
            DataCodec<T>::Copy(copy, original, copies);
            to.push_back(std::move(copy));
        }
    }
};

template <class Key, class T>
struct DataCodec<OrderedMap<Key, T>> {
    static void Read(OrderedMap<Key, T>& map, const DataNode& node, DataReader& reader) {
        map.clear();
        for (const DataNode& entry : node.Entries()) {
            const DataNode key{DataNode::Kinds::Scalar, false, {}, entry.Key, {}, entry.Location, entry.Scope};
            if (!entry.IsNone())
                DataCodec<T>::Read(map[ReadAs<Key>(key, reader)], entry, reader);
        }
    }

    static void Copy(OrderedMap<Key, T>& to, const OrderedMap<Key, T>& from, const CloneMap& copies) {
        to.clear();
        for (const auto& [key, value] : from)
            DataCodec<T>::Copy(to[key], value, copies);
    }
};

/// Each copy gets an object of its own.
template <class T>
struct DataCodec<Ref<T>> {
    static void Read(Ref<T>& value, const DataNode& node, DataReader& reader) {
        value = MakeRef<T>();
        DataCodec<T>::Read(*value, node, reader);
    }

    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& copies) {
        to = from ? MakeRef<T>() : nullptr;
        if (from)
            DataCodec<T>::Copy(*to, *from, copies);
    }
};

/// A scene object or a template stands for its component of the wanted type.
template <class T>
struct DataCodec<Handle<T>> {
    static void Read(Handle<T>& handle, const DataNode& node, DataReader& reader) {
        Object& object = node.IsMap() ? reader.ReadInline(node, InlineType()) : reader.Resolve(node);
        handle = Handle<Object>(object).template As<T>();
        if (const auto* holder = dynamic_cast<const GameObject*>(&object); holder && !handle)
            handle = holder->GetComponent<T>();
        if (!handle)
            node.Fail("{} is no {}", Quote(object), TypeName(typeid(T)));
    }

    static void Copy(Handle<T>& to, const Handle<T>& from, const CloneMap& copies) { to = copies.Map(from); }

private:
    static const TypeInfo* InlineType() {
        if constexpr (std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject>)
            return &TypeOf<GameObject>();
        else if constexpr (std::is_base_of_v<Object, T>)
            return &TypeOf<T>();
        else
            return nullptr;
    }
};
