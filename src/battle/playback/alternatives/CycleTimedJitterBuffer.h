#pragma once

#include "base/List.h"

namespace GameEventProcessing {

template <class T>
struct TimedEvent {
    float Time = 0;
    T Payload{};
    bool Unprocessed = false;
};

/// A ring of events. It is never full: a new event overwrites whatever lies in its slot.
template <class T>
class CycleTimedJitterBuffer {
public:
    explicit CycleTimedJitterBuffer(int capacity) : _items(static_cast<std::size_t>(capacity)) {}

    void AddEvent(float t, T payload) {
        _items[_addIndex] = {t, std::move(payload), true};
        _addIndex = (_addIndex + 1) % _items.Count();
    }

    TimedEvent<T> Current() const { return _items[_cursor]; }

    void Next() {
        _items[_cursor].Unprocessed = false;
        _cursor = (_cursor + 1) % _items.Count();
    }

    void Clear() { *this = CycleTimedJitterBuffer(_items.Count()); }

private:
    List<TimedEvent<T>> _items;
    int _addIndex = 0;
    int _cursor = 0;
};

} // namespace GameEventProcessing
