#pragma once

#include "base/Format.h"

#include <functional>
#include <unordered_map>

namespace HVUtils::Debugger {

/// A map that can answer for a missing key: with a default value, which is not stored, or by making one, which is.
template <class TKey, class TVal>
class Cache {
public:
    using Factory = std::function<TVal(const TKey&)>;

    Cache() = default;
    explicit Cache(TVal defaultVal) : _default(std::move(defaultVal)) {}
    explicit Cache(Factory defaultFn) : _defaultFn(std::move(defaultFn)) {}

    TVal Get(const TKey& key) { return Get(key, _defaultFn); }

    /// `createFn` takes the place of the cache's own factory.
    TVal Get(const TKey& key, const Factory& createFn) {
        if (const auto found = _storage.find(key); found != _storage.end())
            return found->second;
        if (createFn)
            return _storage.emplace(key, createFn(key)).first->second;
        if (_default)
            return *_default;
        throw KeyNotFoundError(Format("Missing {}", key));
    }

    bool ContainsKey(const TKey& key) const { return _storage.contains(key); }
    void Set(const TKey& key, TVal value) { _storage.insert_or_assign(key, std::move(value)); }
    void Clear() { _storage.clear(); }

private:
    std::optional<TVal> _default;
    Factory _defaultFn;
    std::unordered_map<TKey, TVal> _storage;
};

} // namespace HVUtils::Debugger
