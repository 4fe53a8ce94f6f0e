#pragma once

#include "base/Callback.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace HVUtils::Events {

/// The listeners of a game event: each at most once, called last subscribed first. One that is removed during a walk is
/// not called any more, and one that is added waits for the next walk.
template <class... Args>
class GameEventListeners {
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener) {
        std::erase_if(_entries, [](const Entry& entry) { return !entry.Call; });
        if (std::ranges::find(_entries, listener, &Entry::Call) == _entries.end())
            _entries.push_back({_nextSerial++, std::move(listener)});
        _tally.Set(_entries.size());
    }

    void Remove(const Listener& listener) {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.Call == listener; });
        _tally.Set(_entries.size());
    }

    void Clear() {
        _entries.clear();
        _tally.Set(0);
    }

    void Invoke(const Args&... args) const {
        // Positions shift when a listener edits the list, so the walk finds its place again by serial number.
        for (std::uint64_t serial = _nextSerial;;) {
            const auto called = std::ranges::lower_bound(_entries, serial, {}, &Entry::Serial);
            if (called == _entries.begin())
                return;
            const Entry next = *std::prev(called);
            serial = next.Serial;
            next.Call(args...);
        }
    }

private:
    struct Entry {
        std::uint64_t Serial;
        Listener Call;
    };

    std::vector<Entry> _entries;
    std::uint64_t _nextSerial = 0;
    SubscriptionTally _tally;
};

} // namespace HVUtils::Events
