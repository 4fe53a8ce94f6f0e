#pragma once

#include "base/Trackable.h"

#include <array>
#include <cstring>
#include <memory>

/// Something to call, with an identity: `{this, &Foo::OnBar}` made twice is the same callback, and so is a plain
/// function. A lambda equals only copies of its own callback. A callback with a target lapses with that target: calling
/// it then does nothing, as does calling an empty one.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Target, class Class, class Method>
    Callback(Target* target, Method Class::*method) : _lifetime(target->GetLifetime()) {
        _target = const_cast<Class*>(static_cast<const Class*>(target));
        Store(method);
        _call = [](const Callback& self, const Args&... args) {
            (static_cast<Class*>(self._target)->*self.template Load<Method Class::*>())(args...);
        };
    }

    /// A plain function, or a lambda that nothing outlives.
    template <class Function,
              class = std::enable_if_t<std::conjunction_v<std::negation<std::is_same<Function, Callback>>, //
                                                          std::is_invocable<Function&, const Args&...>>>>
    Callback(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            Store(function);
            _call = [](const Callback& self, const Args&... args) { self.template Load<Function>()(args...); };
        } else {
            _closure = std::make_shared<Function>(std::move(function));
            _call = [](const Callback& self, const Args&... args) {
                const auto running = self._closure; // The lambda may overwrite its own callback.
                (*static_cast<Function*>(running.get()))(args...);
            };
        }
    }

    /// A lambda that lapses with `owner`.
    template <class Function, class = std::enable_if_t<std::is_class_v<Function>>>
    Callback(const Trackable* owner, Function function) : Callback(std::move(function)) {
        _lifetime = owner->GetLifetime();
    }

    void operator()(const Args&... args) const {
        if (*this)
            _call(*this, args...);
    }

    /// False when empty or lapsed.
    explicit operator bool() const { return _call && _lifetime.IsAlive(); }

    const Lifetime& GetLifetime() const { return _lifetime; }

    bool operator==(const Callback& other) const {
        return _lifetime.Id() == other._lifetime.Id() && _code == other._code && _closure == other._closure;
    }

private:
    template <class Code>
    void Store(Code code) {
        static_assert(sizeof code <= sizeof _code);
        std::memcpy(_code.data(), &code, sizeof code);
    }

    template <class Code>
    Code Load() const {
        Code code;
        std::memcpy(&code, _code.data(), sizeof code);
        return code;
    }

    void (*_call)(const Callback&, const Args&...) = nullptr;
    Lifetime _lifetime;
    void* _target = nullptr;
    std::array<void*, 2> _code{};
    std::shared_ptr<void> _closure;
};
