#pragma once

#include "base/Callback.h"
#include "board/Scope.h"

#include <utility>
#include <vector>

namespace HVUtils::Board {

/// Subscribers with their scopes, in subscription order. `T` is a `Callback` or a `Handle`; lapsed ones drop out.
template <class T>
class ScopedIndex {
public:
    void Add(const Scope& scope, T implementation) {
        _entries.push_back({scope, std::move(implementation)});
        _tally.Set(_entries.size());
    }

    /// Removes every entry of the subscriber, whatever its scope.
    void Remove(const Scope&, const T& implementation) {
        RemoveIf([&](const T& subscriber) { return subscriber == implementation; });
    }

    void Clear() {
        RemoveIf([](const T&) { return true; });
    }

    /// Visits the subscribers at or below `queryScope`. Those added or removed meanwhile are not visited.
    template <class Visitor>
    void ForEachInScope(const Scope& queryScope, Visitor visit) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i)
            if (_entries[i].Subscriber && _entries[i].Scope.IsPartOfScopeIncludingSelf(queryScope))
                visit(T(_entries[i].Subscriber));
    }

private:
    struct Entry {
        Board::Scope Scope;
        T Subscriber;
    };

    /// While any walk lasts, a removed entry is only emptied, so that the others keep their places.
    struct Walk {
        explicit Walk(ScopedIndex& index) : Index(index) { ++Index._walks; }

        ~Walk() {
            --Index._walks;
            Index.Compact();
        }

        ScopedIndex& Index;
    };

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (Entry& entry : _entries)
            if (matches(entry.Subscriber)) {
                entry.Subscriber = T();
                _hasGaps = true;
            }
        Compact();
    }

    void Compact() {
        if (_walks == 0 && std::exchange(_hasGaps, false))
            std::erase_if(_entries, [](const Entry& entry) { return !entry.Subscriber; });
        _tally.Set(_entries.size());
    }

    std::vector<Entry> _entries;
    int _walks = 0;
    bool _hasGaps = false;
    SubscriptionTally _tally;
};

} // namespace HVUtils::Board
