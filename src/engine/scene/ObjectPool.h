#pragma once

#include "base/List.h"

#include <functional>

/// Reuses things that are dear to make, the last returned first. `T` is a `Handle` or a `Ref`.
template <class T>
class ObjectPool {
public:
    struct Settings {
        std::function<T()> Create;
        std::function<void(const T&)> OnGet;
        std::function<void(const T&)> OnRelease;
        /// For an item that the pool does not keep.
        std::function<void(const T&)> OnDiscard;
        int Capacity = 10;
        int MaxSize = 10000;
    };

    explicit ObjectPool(Settings settings) : _settings(std::move(settings)) { _idle.reserve(_settings.Capacity); }

    T Get() {
        const T item = Take();
        Call(_settings.OnGet, item);
        return item;
    }

    void Release(T item) {
        if (_idle.Contains(item))
            throw InvalidOperationError("The item has already been returned to its pool");
        Call(_settings.OnRelease, item);
        if (_idle.Count() < _settings.MaxSize)
            return _idle.push_back(item);
        Call(_settings.OnDiscard, item);
    }

    /// Discards the idle items.
    void Clear() {
        for (const T& item : std::exchange(_idle, {}))
            Call(_settings.OnDiscard, item);
    }

private:
    T Take() {
        while (!_idle.empty()) {
            const T item = _idle.back();
            _idle.pop_back();
            if (item) // One that was destroyed while it lay here is dropped.
                return item;
        }
        return _settings.Create();
    }

    static void Call(const std::function<void(const T&)>& hook, const T& item) {
        if (hook)
            hook(item);
    }

    Settings _settings;
    List<T> _idle;
};
