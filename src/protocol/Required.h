#pragma once

#include "base/Errors.h"

#include <concepts>
#include <optional>
#include <utility>

namespace Protocol {

/// A text or an id that a record must have, but that a peer can still leave out. It converts to and from `T`. Like an
/// empty `Ref`, an absent one throws when it is used, prints as nothing and is the absent `Value`.
template <class T>
class Required {
public:
    using value_type = T;

    Required() = default;
    Required(std::optional<T> value) : _value(std::move(value)) {}

    template <class U, class = std::enable_if_t<std::conjunction_v<std::negation<std::is_same<U, Required>>, //
                                                                   std::is_convertible<U, T>>>>
    Required(U value) : _value(std::move(value)) {}

    const T& operator*() const {
        if (!_value) [[unlikely]]
            ThrowNullReference(typeid(T*));
        return *_value;
    }

    const T* operator->() const { return &**this; }
    operator const T&() const { return **this; }
    explicit operator bool() const { return _value.has_value(); }

    const std::optional<T>& AsOptional() const { return _value; }

    bool operator==(const Required& other) const { return _value == other._value; }

private:
    std::optional<T> _value;
};

} // namespace Protocol
