#pragma once

#include "base/Errors.h"

#include <memory>

/// Lets a shared object in a `Value` be asked for as any of its base classes and interfaces.
class Polymorphic {
public:
    virtual ~Polymorphic() = default;
};

/// Shares a plain object. It may be empty; using an empty one throws. Compares by identity.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::shared_ptr<T> object) : _object(std::move(object)) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(Ref<U> other) : _object(std::move(other._object)) {}

    T& operator*() const {
        if (!_object) [[unlikely]]
            ThrowNullReference(typeid(T*));
        return *_object;
    }

    T* operator->() const { return &**this; }
    explicit operator bool() const { return _object != nullptr; }

    /// Null when empty. Not to be kept across a frame.
    T* Get() const { return _object.get(); }

    const std::shared_ptr<T>& Shared() const { return _object; }

    /// Empty when the object is not a `U`.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(_object));
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _object == other._object;
    }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<T> _object;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

/// Lets an object made by `MakeRef` hand out references to itself.
template <class T>
class RefFromThis : public std::enable_shared_from_this<T> {
public:
    Ref<T> SelfRef() { return Ref<T>(this->shared_from_this()); }
};

template <class T>
inline constexpr bool IsRef = false;
template <class T>
inline constexpr bool IsRef<Ref<T>> = true;

template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const { return std::hash<T*>()(ref.Get()); }
};
