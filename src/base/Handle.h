#pragma once

#include "base/Trackable.h"

/// Names a `Trackable` (an asset, a scene object, a component) or one of its interfaces without owning it. It is false
/// once the object is gone, and using it then throws; it still compares and hashes as before.
template <class T>
class Handle {
public:
    using Target = T;

    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(U* object) : _object(object) {
        if (!object)
            return;
        if constexpr (std::is_base_of_v<Trackable, U>)
            _lifetime = object->GetLifetime();
        else
            _lifetime = dynamic_cast<const Trackable&>(*object).GetLifetime();
    }

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(U& object) : Handle(&object) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : _object(other.Get()), _lifetime(other.GetLifetime()) {}

    /// `object` must be the object of `lifetime`, or null.
    Handle(T* object, const Lifetime& lifetime) : _object(object), _lifetime(lifetime) {}

    T& operator*() const {
        T* object = Get();
        if (!object) [[unlikely]]
            ThrowNullReference(typeid(T*));
        return *object;
    }

    T* operator->() const { return &**this; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Null when empty or gone. Not to be kept across a frame.
    T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }

    /// True also after the object is gone.
    bool IsAssigned() const { return Id() != 0; }

    int Id() const { return _lifetime.Id(); }
    const Lifetime& GetLifetime() const { return _lifetime; }

    /// Empty when the object is not a `U`, or gone.
    template <class U>
    Handle<U> As() const {
        U* object = dynamic_cast<U*>(_lifetime.Get());
        return object ? Handle<U>(object, _lifetime) : Handle<U>();
    }

    template <class U>
    bool operator==(const Handle<U>& other) const {
        return Id() == other.Id();
    }

    bool operator==(const T* object) const { return Get() == object; }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

template <class T>
inline constexpr bool IsHandle = false;
template <class T>
inline constexpr bool IsHandle<Handle<T>> = true;

template <class T>
struct std::hash<Handle<T>> {
    std::size_t operator()(const Handle<T>& handle) const { return std::hash<int>()(handle.Id()); }
};
