#pragma once

#include "base/Format.h"
#include "base/Handle.h"
#include "base/List.h"

#include <concepts>
#include <new>
#include <optional>
#include <utility>

class Value;

namespace Detail {

/// What a `Value` can do with the type that it holds. One table per type.
struct ValueType {
    const std::type_info& Id;
    void (*Copy)(void* to, const void* from);
    void (*Destroy)(void* stored);
    bool (*Equal)(const void* a, const void* b);
    std::string (*Text)(const void* stored);
    std::shared_ptr<Polymorphic> (*Shared)(const void* stored);
    int (*Count)(const void* stored);
    Value (*Item)(const void* stored, int index);
    int (*EnumNumber)(const void* stored);
};

inline constexpr std::size_t ValueCapacity = 32;

template <class T>
struct ValueStorage;

} // namespace Detail

/// What travels through boards: nothing, or one value of any copyable type. Types stay distinct: an int is not a float,
/// nor an enumeration. An empty `Ref`, `Handle` or optional becomes the absent value.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}

    template <class T>
    Value(const std::optional<T>& value) {
        if (value)
            *this = Value(*value);
    }

    template <class T>
    Value(const T& value) {
        static_assert(!std::is_same_v<T, double>, "Boards carry 32-bit floats");
        static_assert(!IsList<T>, "Share a list as Ref<List<T>>");
        static_assert(!std::is_pointer_v<T>, "Pass a Handle or a Ref");
        if constexpr (IsHandle<T>) {
            if (value.IsAssigned())
                Store(Handle<Trackable>(value.GetLifetime().Get(), value.GetLifetime()));
        } else if constexpr (IsRef<T>) {
            if (value)
                Store(value);
        } else if constexpr (requires { value.AsOptional(); }) {
            *this = Value(value.AsOptional());
        } else {
            Store(value);
        }
    }

    Value(const Value& other) { CopyFrom(other); }
    Value& operator=(const Value& other);
    ~Value() { Reset(); }

    bool HasValue() const { return _type != nullptr; }

    /// The value, if it is a `T`. A `Handle` or a `Ref` can be asked for as a base class or an interface of its object.
    template <class T>
    std::optional<T> TryGet() const {
        if constexpr (std::is_same_v<T, Value>) {
            return *this;
        } else if constexpr (IsHandle<T>) {
            if (const auto* handle = Stored<Handle<Trackable>>()) {
                if (!*handle)
                    return T(nullptr, handle->GetLifetime());
                if (const T cast = handle->template As<typename T::Target>())
                    return cast;
            }
        } else if (const T* stored = Stored<T>()) {
            return *stored;
        } else if constexpr (IsRef<T>) {
            if constexpr (std::is_polymorphic_v<typename T::Target>)
                if (auto cast = std::dynamic_pointer_cast<typename T::Target>(Shared()))
                    return T(std::move(cast));
        }
        return std::nullopt;
    }

    /// As `TryGet`, but another type is a `CastError`. The absent value is an empty `Ref` or `Handle`.
    template <class T>
    T Get() const {
        if (auto value = TryGet<T>())
            return std::move(*value);
        if constexpr (IsHandle<T> || IsRef<T>)
            if (!HasValue())
                return T();
        ThrowCastError(typeid(T));
    }

    template <class T>
    bool Is() const {
        return TryGet<T>().has_value();
    }

    /// What it holds, without a copy; null unless that is exactly a `T`. Handles are held as `Handle<Trackable>`.
    template <class T>
    const T* Stored() const {
        return _type == &Detail::ValueStorage<T>::Type ? &Detail::ValueStorage<T>::Read(_storage) : nullptr;
    }

    /// The number of the member, if it holds one of any enumeration.
    std::optional<int> EnumNumber() const;

    /// A shared list can be walked without knowing the type of its items. `Count` and `At` throw for anything else.
    bool HoldsList() const { return _type && _type->Count; }
    int Count() const;
    Value At(int index) const;

    /// Empty for the absent value.
    std::string ToString() const;
    std::string TypeName() const;

    /// Equal types with equal contents; a type without `==` is never equal.
    template <std::same_as<Value> Other>
    bool operator==(const Other& other) const {
        return _type == other._type && (!_type || _type->Equal(_storage, other._storage));
    }

private:
    template <class T>
    void Store(const T& value) {
        Detail::ValueStorage<T>::Create(_storage, value);
        _type = &Detail::ValueStorage<T>::Type;
    }

    void CopyFrom(const Value& other) {
        if (other._type)
            other._type->Copy(_storage, other._storage);
        _type = other._type;
    }

    void Reset() {
        if (_type && _type->Destroy)
            _type->Destroy(_storage);
        _type = nullptr;
    }

    std::shared_ptr<Polymorphic> Shared() const;
    [[noreturn]] void ThrowCastError(const std::type_info& wanted) const;

    const Detail::ValueType* _type = nullptr;
    alignas(8) unsigned char _storage[Detail::ValueCapacity];
};

/// Small values lie in the `Value` itself; larger ones are shared between its copies.
template <class T>
struct Detail::ValueStorage {
    static constexpr bool IsInline = sizeof(T) <= ValueCapacity && alignof(T) <= 8;
    using Stored = std::conditional_t<IsInline, T, std::shared_ptr<const T>>;

    static void Create(void* to, const T& value) {
        if constexpr (IsInline)
            new (to) T(value);
        else
            new (to) Stored(std::make_shared<T>(value));
    }

    static const T& Read(const void* stored) {
        if constexpr (IsInline)
            return *static_cast<const T*>(stored);
        else
            return **static_cast<const Stored*>(stored);
    }

    static bool Equal(const void* a, const void* b) {
        // A shared object that defines equality is compared by it, any other by identity.
        if constexpr (IsRef<T>)
            if constexpr (!IsList<typename T::Target> && std::equality_comparable<typename T::Target>)
                return Read(a) == Read(b) || *Read(a) == *Read(b);
        if constexpr (std::equality_comparable<T>)
            return Read(a) == Read(b);
        return false;
    }

    static constexpr ValueType Describe() {
        ValueType type{typeid(T),
                       [](void* to, const void* from) { new (to) Stored(*static_cast<const Stored*>(from)); }, nullptr,
                       Equal, [](const void* stored) { return ToText(Read(stored)); }};
        if constexpr (!std::is_trivially_destructible_v<Stored>)
            type.Destroy = [](void* stored) { static_cast<Stored*>(stored)->~Stored(); };
        if constexpr (std::is_enum_v<T>)
            type.EnumNumber = [](const void* stored) { return static_cast<int>(Read(stored)); };
        if constexpr (IsRef<T>) {
            using Target = typename T::Target;
            if constexpr (IsList<Target>) {
                type.Count = [](const void* stored) { return Read(stored)->Count(); };
                type.Item = [](const void* stored, int index) { return Value(std::as_const(*Read(stored))[index]); };
            } else if constexpr (std::is_polymorphic_v<Target> && !std::is_const_v<Target>) {
                type.Shared = [](const void* stored) {
                    return std::dynamic_pointer_cast<Polymorphic>(Read(stored).Shared());
                };
            }
        }
        return type;
    }

    static const ValueType Type;
};

template <class T>
constinit const Detail::ValueType Detail::ValueStorage<T>::Type = Describe();
