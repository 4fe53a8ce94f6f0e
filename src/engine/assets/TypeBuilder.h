#pragma once

#include "engine/assets/DataCodec.h"

#include <cstring>

class Asset;

namespace Detail {

template <class Member>
MemberBits ToBits(Member member) {
    static_assert(sizeof member <= sizeof(MemberBits));
    MemberBits bits{};
    std::memcpy(bits.data(), &member, sizeof member);
    return bits;
}

template <class Member>
Member FromBits(const MemberBits& bits) {
    Member member;
    std::memcpy(&member, bits.data(), sizeof member);
    return member;
}

template <class T>
constexpr double (*SizeOf())(const void*) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
        return [](const void* field) { return static_cast<double>(*static_cast<const T*>(field)); };
    else if constexpr (std::is_same_v<T, Vec2Int>)
        return [](const void* field) {
            const T& vector = *static_cast<const T*>(field);
            return static_cast<double>(std::max(vector.x, vector.y));
        };
    else
        return nullptr;
}

template <class T>
inline constexpr FieldKind FieldKindOf{
    typeid(T),
    [](void* field, const DataNode& node, DataReader& reader) {
        DataCodec<T>::Read(*static_cast<T*>(field), node, reader);
    },
    [](void* to, const void* from, const CloneMap& copies) {
        DataCodec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
    },
    SizeOf<T>(),
};

} // namespace Detail

/// What a type's `static void Describe(TypeBuilder<T>& type)` talks to. A type that adds nothing needs no `Describe`.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    /// Inherits another type's description. `Asset` and `Component` need not be named.
    template <class Parent>
    void Base() {
        _info.Base = &TypeOf<Parent>();
        _info.ToBase = [](void* instance) -> void* { return static_cast<Parent*>(static_cast<T*>(instance)); };
        _info.WakeOrder = _info.Base->WakeOrder;
    }

    /// A field that data sets and instantiation copies. Its type must be complete here.
    template <class Member, class Owner>
    FieldInfo& Field(std::string_view name, Member Owner::*member) {
        const auto locate = [](void* instance, const MemberBits& bits) -> void* {
            return &(static_cast<T*>(instance)->*Detail::FromBits<Member Owner::*>(bits));
        };
        return _info.Fields.emplace_back(FieldInfo{name, &Detail::FieldKindOf<Member>, locate, Detail::ToBits(member)});
    }

    template <class Result, class Owner>
    void Method(std::string_view name, Result (Owner::*method)()) {
        const auto call = [](Object& target, const MemberBits& bits, const Value&) {
            (static_cast<T&>(target).*Detail::FromBits<decltype(method)>(bits))();
        };
        _info.Methods.push_back({name, nullptr, call, Detail::ToBits(method)});
    }

    template <class Result, class Owner, class Parameter>
    void Method(std::string_view name, Result (Owner::*method)(Parameter)) {
        using Argument = std::remove_cvref_t<Parameter>;
        const auto read = [](const DataNode& node, DataReader& reader) {
            return Value(ReadAs<Argument>(node, reader));
        };
        const auto call = [](Object& target, const MemberBits& bits, const Value& argument) {
            (static_cast<T&>(target).*Detail::FromBits<decltype(method)>(bits))(argument.Get<Argument>());
        };
        _info.Methods.push_back({name, read, call, Detail::ToBits(method)});
    }

    /// A numbered input that data addresses by name.
    void Port(std::string_view name, int number) { _info.Ports.push_back({name, number}); }

    /// Among components that become active together, the lower order wakes first. The default is 0.
    void WakeOrder(int order) { _info.WakeOrder = order; }

    /// The name that data uses, where the class's own will not do.
    void Name(std::string name) { _info.Name = std::move(name); }

    /// How a tool would list and draw the type. Nothing in the game reads it.
    void Display(std::string_view name, std::string_view style = {}) {
        _info.DisplayName = name;
        _info.Style = style;
    }

private:
    TypeInfo& _info;
};

namespace Detail {

template <class T, class Describer>
TypeInfo BuildTypeInfo(void (*describe)(TypeBuilder<Describer>&)) {
    TypeInfo info(typeid(T));
    TypeBuilder<T> builder(info);
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>)
        info.Create = [] { return std::unique_ptr<Object>(new T); };

    if constexpr (!std::is_same_v<T, Describer>) {
        builder.template Base<Describer>();
    } else {
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>)
            builder.template Base<Component>();
        // The root of a family says `using ImplicitBase = Root;` to spare its members the `Base` line.
        if constexpr (requires { requires !std::is_same_v<T, typename T::ImplicitBase>; })
            builder.template Base<typename T::ImplicitBase>();
        describe(builder);
    }
    return info;
}

} // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = Detail::BuildTypeInfo<T>(&T::Describe);
    return info;
}
