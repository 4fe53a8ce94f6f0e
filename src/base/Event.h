#pragma once

#include "base/Callback.h"

#include <algorithm>
#include <vector>

/// Calls its handlers in subscription order, as they stood when the raise began. Raises may nest, and a handler may
/// subscribe, unsubscribe or destroy the event. A handler that throws ends the raise.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// A handler subscribed twice is called twice.
    void Subscribe(Handler handler) {
        Edit().push_back(std::move(handler));
        _tally.Set(_list->Handlers.size());
    }

    /// Removes the last equal handler, if there is one.
    void Unsubscribe(const Handler& handler) {
        if (!_list)
            return;
        auto& handlers = Edit();
        const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (last != handlers.rend())
            handlers.erase(std::next(last).base());
        _tally.Set(handlers.size());
    }

    /// Remove, then add: a repeated set-up never subscribes twice.
    void Resubscribe(const Handler& handler) {
        Unsubscribe(handler);
        Subscribe(handler);
    }

    void Clear() {
        _list.reset();
        _tally.Set(0);
    }

    /// Handlers that have not lapsed.
    int Count() const {
        return _list ? static_cast<int>(std::ranges::count_if(_list->Handlers, &Handler::operator bool)) : 0;
    }

    void Raise(const Args&... args) const {
        ForEach([&](const Handler& handler) { handler(args...); });
    }

    /// Visits the same snapshot that a raise would call.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        if (!_list)
            return;
        ++_list->Users;
        const ListPointer snapshot(_list.get());
        for (const Handler& handler : snapshot->Handlers)
            visit(handler);
    }

private:
    /// Shared with the raises under way, and copied when it is edited during one.
    struct HandlerList {
        std::vector<Handler> Handlers;
        int Users = 1;
    };

    struct Release {
        void operator()(HandlerList* list) const {
            if (--list->Users == 0) [[unlikely]]
                Delete(list);
        }

        [[gnu::noinline]] static void Delete(HandlerList* list) { delete list; }
    };

    using ListPointer = std::unique_ptr<HandlerList, Release>;

    std::vector<Handler>& Edit() {
        if (!_list)
            _list.reset(new HandlerList);
        else if (_list->Users > 1)
            _list.reset(new HandlerList{_list->Handlers});
        std::erase_if(_list->Handlers, [](const Handler& handler) { return !handler; });
        return _list->Handlers;
    }

    ListPointer _list;
    SubscriptionTally _tally;
};
