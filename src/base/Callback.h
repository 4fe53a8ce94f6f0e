#pragma once

#include "base/Trackable.h"

#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <utility>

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

/// Keeps the count of subscriptions that every list of callbacks in the process holds, lapsed ones included until
/// their list drops them, so that a long run can show that it sheds what it subscribes. A list tells it its size after
/// each change.
class SubscriptionTally {
public:
    SubscriptionTally() = default;
    SubscriptionTally(const SubscriptionTally& other) { Set(other._count); }
    SubscriptionTally& operator=(const SubscriptionTally& other) {
        Set(other._count);
        return *this;
    }
    /// A moved list leaves an empty one behind.
    SubscriptionTally(SubscriptionTally&& other) noexcept : _count(std::exchange(other._count, 0)) {}
    SubscriptionTally& operator=(SubscriptionTally&& other) noexcept {
        Set(0);
        _count = std::exchange(other._count, 0);
        return *this;
    }
    ~SubscriptionTally() { Set(0); }

    void Set(std::size_t count) {
        const auto now = static_cast<long>(count);
        if (now != _count)
            Live.fetch_add(now - _count, std::memory_order_relaxed);
        _count = now;
    }

    /// Over all lists of the process. Lists are also used on the stand-in's threads, hence the atomic.
    static long LiveCount() { return Live.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<long> Live{0};
    long _count = 0;
};
