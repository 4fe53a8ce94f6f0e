#pragma once

#include "board/Scope.h"

#include <optional>
#include <unordered_map>
#include <variant>

namespace HVUtils::Board {

/// The scopes in which something is active, each with a value; `ActivationCache<>` has none. Look-ups fall back to the
/// nearest enclosing scope, while changes concern exactly the scope given.
template <class T = std::monostate>
class ActivationCache {
public:
    explicit ActivationCache(int capacity = 1) { _activations.reserve(capacity); }

    void Memorize(const Scope& scope, T value = {}) { _activations.insert_or_assign(scope, std::move(value)); }

    /// The value that the scope had, if it was there.
    std::optional<T> Forget(const Scope& scope) {
        auto entry = _activations.extract(scope);
        return entry ? std::optional<T>(std::move(entry.mapped())) : std::nullopt;
    }

    std::optional<T> TryGetActivationArgFor(const Scope& scope) const {
        const T* value = FindNearest(scope);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    bool IsActivatedFor(const Scope& scope) const { return FindNearest(scope) != nullptr; }

    /// Calls `visit(scope, value)` in no particular order. It must not change the cache.
    template <class Visitor>
    void ApplyForEach(Visitor visit) const {
        for (const auto& [scope, value] : _activations)
            visit(scope, value);
    }

    void Clear() { _activations.clear(); }

private:
    const T* FindNearest(Scope scope) const {
        for (;; scope = scope.Parent()) {
            if (const auto found = _activations.find(scope); found != _activations.end())
                return &found->second;
            if (scope.IsGlobal())
                return nullptr;
        }
    }

    std::unordered_map<Scope, T> _activations;
};

} // namespace HVUtils::Board
