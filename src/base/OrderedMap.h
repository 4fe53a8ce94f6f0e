/*
 * Keeps the entries in a vector, in the order added, and a hash index from each key to its
 * position there. Lookups go through the index, while additions and removals must update both, so
 * that a key's position keeps naming its own entry. Walking the map uses the vector alone.
 */
#pragma once

#include "base/Format.h"
#include "base/Quote.h"

#include <unordered_map>
#include <vector>

/// A map that is walked in the order in which its keys were added. Removing is linear in its size.
template <class Key, class Mapped>
class OrderedMap {
public:
    using Entry = std::pair<Key, Mapped>;

    int Count() const { return static_cast<int>(_entries.size()); }
    bool empty() const { return _entries.empty(); }
    bool Contains(const Key& key) const { return _index.contains(key); }

    /// Null when absent; valid until the map changes.
    const Mapped* Find(const Key& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }

    Mapped* Find(const Key& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }

    const Mapped& At(const Key& key) const {
        if (const Mapped* mapped = Find(key))
            return *mapped;
        throw KeyNotFoundError(Format("The key {} is not in the map", Quote(key)));
    }

    Mapped& At(const Key& key) { return const_cast<Mapped&>(std::as_const(*this).At(key)); }

    /// Adds a default entry when the key is absent.
    Mapped& operator[](const Key& key) {
        // The size before the append is the new entry's position; a key already present keeps its
        // old one.
        const auto [position, added] = _index.try_emplace(key, _entries.size());
        if (added)
            _entries.emplace_back(key, Mapped());
        return _entries[position->second].second;
    }

    /// Throws when the key is already there.
    void Add(const Key& key, Mapped mapped) {
        // A duplicate throws before `_entries` is touched, so the map stays as it was.
        if (!_index.try_emplace(key, _entries.size()).second)
            throw ArgumentError(Format("The key {} is already in the map", Quote(key)));
        _entries.emplace_back(key, std::move(mapped));
    }

    bool Remove(const Key& key) {
        const auto found = _index.find(key);
        if (found == _index.end())
            return false;
        const std::size_t removed = found->second;
        _index.erase(found);
        _entries.erase(_entries.begin() + removed);
        // Entries behind the gap have moved down by one: removing a from a, b, c leaves b at 0 and
        // c at 1.
        for (std::size_t i = removed; i < _entries.size(); ++i)
            _index[_entries[i].first] = i;
        return true;
    }

    void clear() {
        _entries.clear();
        _index.clear();
    }

    // A walk may change `second` but must leave `first` alone, since `_index` would still hold the
    // old key.
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<Key, std::size_t> _index;
};
