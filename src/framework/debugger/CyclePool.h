#pragma once

#include "base/List.h"

#include <utility>

namespace HVUtils::Debugger {

/// A ring that keeps the last items added, and can hand out its oldest for reuse. It is walked oldest first.
template <class T>
class CyclePool {
public:
    struct Enumerator {
        const T& operator*() const { return Collection->GetByIndexStartFromOldest(Index); }
        void operator++() { ++Index; }
        bool operator==(const Enumerator&) const = default;

        const CyclePool* Collection;
        int Index;
    };

    explicit CyclePool(int size) {
        if (size <= 0)
            throw OutOfRangeError("size");
        _items.resize(size);
    }

    int Capacity() const { return _items.Count(); }
    int Length() const { return _length; }

    void Add(T item) { GetOrCreate() = std::move(item); }

    /// The item to fill in as the newest: a fresh one, or the oldest once the ring is full.
    T& GetOrCreate() {
        _length = std::min(_length + 1, Capacity());
        return _items[GetMoveCursor()];
    }

    const T& GetByIndexStartFromOldest(int i) const { return _items[SlotOf(i)]; }
    const T& GetByIndexStartFromNewest(int i) const { return _items[SlotOf(_length - 1 - i)]; }
    T& GetByIndexStartFromNewest(int i) { return _items[SlotOf(_length - 1 - i)]; }

    bool Contains(const T& item) const {
        return std::find(_items.begin(), _items.begin() + _length, item) != _items.begin() + _length;
    }

    void Clear() { *this = CyclePool(Capacity()); }

    Enumerator begin() const { return {this, 0}; }
    Enumerator end() const { return {this, _length}; }

private:
    int GetMoveCursor() { return std::exchange(_cursor, (_cursor + 1) % Capacity()); }

    int SlotOf(int indexFromOldest) const {
        if (indexFromOldest < 0 || indexFromOldest >= _length)
            ThrowIndexOutOfRange(indexFromOldest, _length);
        return (_cursor + indexFromOldest) % _length;
    }

    int _cursor = 0;
    List<T> _items;
    int _length = 0;
};

} // namespace HVUtils::Debugger
