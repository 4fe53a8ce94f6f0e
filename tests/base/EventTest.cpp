/*
 * Checks how an event keeps, calls and drops its handlers. Handlers append to a shared string or
 * raise a counter, so one comparison shows both which of them ran and in what order. A handler
 * bound to a Trackable lapses when that target dies. The last test counts the subscriptions held
 * through a tally shared by all events, so it compares against a count taken beforehand.
 */
#include "base/Event.h"

#include <gtest/gtest.h>

namespace {

struct Listener : Trackable {
    Listener(std::string& calls, char name) : Calls(calls), Name(name) {}

    void Note(int) { Calls += Name; }
    void Shout(int) { Calls += '!'; }

    std::string& Calls;
    char Name;
};

TEST(Event, KeepsDuplicatesAndRemovesTheLastEqualHandler) {
    std::string calls;
    Listener a(calls, 'a'), b(calls, 'b');
    Event<int> event;
    event.Subscribe({&a, &Listener::Note});
    event.Subscribe({&b, &Listener::Note});
    event.Subscribe({&a, &Listener::Note});
    event.Subscribe({&a, &Listener::Shout});
    event.Raise(0);
    // Of the two equal handlers the later one goes, leaving a, b and the shout. Removing the first
    // would make the second raise add "ba!" instead of "ab!".
    event.Unsubscribe({&a, &Listener::Note});
    event.Raise(0);
    EXPECT_EQ(calls, "aba!ab!");
}

TEST(Event, RaisesOverASnapshotButSkipsHandlersWhoseTargetIsGone) {
    std::string calls;
    Listener removed(calls, 'r'), added(calls, 'a');
    auto destroyed = std::make_unique<Listener>(calls, 'd');
    Event<int> event;
    // Runs first and changes the event while it is being raised. The raise goes on over the
    // handlers it began with, so `removed` is still called and `added` has to wait for the next
    // raise.
    event.Subscribe([&](int) {
        event.Unsubscribe({&removed, &Listener::Note});
        event.Resubscribe({&added, &Listener::Note});
        destroyed.reset();
    });
    event.Subscribe({&removed, &Listener::Note});
    event.Subscribe({destroyed.get(), &Listener::Note});
    // The lambda never touches its target, so only the check that the target is alive keeps the
    // 'l' out.
    event.Subscribe({destroyed.get(), [&](int) { calls += 'l'; }});
    event.Raise(0);
    EXPECT_EQ(calls, "r");
    event.Raise(0);
    EXPECT_EQ(calls, "ra");
}

TEST(Event, SurvivesBeingDestroyedByAHandler) {
    int calls = 0;
    auto event = std::make_unique<Event<>>();
    event->Subscribe([&] { event.reset(); });
    event->Subscribe([&] { ++calls; });
    event->Raise();
    EXPECT_EQ(calls, 1);
}

TEST(Event, CountsWhatItHoldsUntilItDropsIt) {
    const long before = SubscriptionTally::LiveCount();
    std::string calls;
    {
        Event<int> event;
        auto gone = std::make_unique<Listener>(calls, 'g');
        Listener kept(calls, 'k');
        event.Subscribe({gone.get(), &Listener::Note});
        event.Subscribe({&kept, &Listener::Note});
        EXPECT_EQ(SubscriptionTally::LiveCount() - before, 2);

        gone.reset(); // Lapsed, and still held until the next change.
        EXPECT_EQ(SubscriptionTally::LiveCount() - before, 2);
        // A change during a raise copies the handlers, which must not count twice.
        event.Subscribe([&](int) { event.Subscribe({&kept, &Listener::Shout}); });
        event.Raise(0);
        // The subscription before the raise dropped the lapsed handler, leaving Note and the
        // lambda. The raise then added Shout, which makes three.
        EXPECT_EQ(SubscriptionTally::LiveCount() - before, 3);

        event.Unsubscribe({&kept, &Listener::Shout});
        EXPECT_EQ(SubscriptionTally::LiveCount() - before, 2);
    }
    EXPECT_EQ(SubscriptionTally::LiveCount(), before);

    Event<int> cleared;
    cleared.Subscribe([](int) {});
    cleared.Clear();
    EXPECT_EQ(SubscriptionTally::LiveCount(), before);
}

} // namespace
