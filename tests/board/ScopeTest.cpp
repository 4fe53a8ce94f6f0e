/*
 * Checks scopes as paths of integer keys below GLOBAL, and the two containers that are keyed by
 * them. A scope counts as part of itself and of its ancestors, and both containers build on that:
 * the cache looks upwards from a scope for the nearest entry, while the index walks a scope and
 * what lies below it.
 */
#include "board/ActivationCache.h"
#include "board/ScopedIndex.h"
#include "support/BoardTest.h"

using Board::Scope;
using ScopeTest = BoardTest;

TEST_F(ScopeTest, PathsNestAtAnyDepth) {
    EXPECT_EQ(ScopeOf({3, -7}).ToString(), "GLOBAL/3/-7");
    EXPECT_EQ(Scope::Global.Parent(), Scope::Global);
    // Key 0 has to change the hash too, or a first child would share its parent's.
    EXPECT_NE(Scope::Global.Child(0).Hash(), Scope::Global.Hash());

    Scope parent;
    for (int depth = 1; depth <= 9; ++depth) {
        const Scope child = parent.Child(depth);
        EXPECT_EQ(child.Parent(), parent);
        EXPECT_TRUE(child.IsPartOfScopeIncludingSelf(parent));
        EXPECT_FALSE(parent.IsPartOfScopeIncludingSelf(child));
        EXPECT_FALSE(child.IsPartOfScopeIncludingSelf(parent.Child(-depth)));
        parent = child;
    }
    EXPECT_EQ(parent.ToString(), "GLOBAL/1/2/3/4/5/6/7/8/9");
}

TEST_F(ScopeTest, ScopesWithOneHashStayApart) {
    std::unordered_map<std::uint32_t, Scope> byHash;
    // With a 32-bit hash that spreads well, a million scopes give about 10^12 / 2^33, or 116,
    // colliding pairs, so one should turn up long before the loop ends.
    for (int key = 0; key < 1'000'000; ++key) {
        const Scope scope = ScopeOf({key, key / 7});
        if (const auto [earlier, added] = byHash.emplace(scope.Hash(), scope); !added) {
            EXPECT_NE(earlier->second, scope);
            return;
        }
    }
    FAIL() << "no collision to test with";
}

TEST_F(ScopeTest, CacheAnswersFromTheNearestScopeAndForgetsExactly) {
    Board::ActivationCache<int> cache;
    cache.Memorize(ScopeOf({1}), 10);
    cache.Memorize(ScopeOf({1, 2}), 20);
    EXPECT_EQ(cache.TryGetActivationArgFor(ScopeOf({1, 2, 3})), 20);
    // Lookup climbs to the nearest ancestor but Forget wants the exact scope: GLOBAL/1/2/3 finds
    // the 20 of GLOBAL/1/2 and yet removes nothing.
    EXPECT_FALSE(cache.Forget(ScopeOf({1, 2, 3})));
    EXPECT_EQ(cache.Forget(ScopeOf({1, 2})), 20);
    EXPECT_EQ(cache.TryGetActivationArgFor(ScopeOf({1, 2, 3})), 10);
    EXPECT_FALSE(cache.IsActivatedFor(Scope::Global));
}

TEST_F(ScopeTest, IndexWalkSurvivesChangesByItsSubscribers) {
    Board::ScopedIndex<char> index;
    for (const char subscriber : std::string("abcad"))
        index.Add(ScopeOf({1}), subscriber);
    index.Add(Scope::Global, 'g');

    std::string seen;
    // While b is being visited it removes a and itself and adds e inside the walked scope. The
    // walk must neither skip c and d nor reach e, which first shows in the next walk. The global g
    // is missing here because it lies above GLOBAL/1.
    index.ForEachInScope(ScopeOf({1}), [&](char subscriber) {
        seen += subscriber;
        if (subscriber == 'b') {
            index.Remove({}, 'a');
            index.Remove({}, 'b');
            index.Add(ScopeOf({1, 2}), 'e');
        }
    });
    EXPECT_EQ(seen, "abcd");

    seen.clear();
    index.ForEachInScope(Scope::Global, [&](char subscriber) { seen += subscriber; });
    EXPECT_EQ(seen, "cdge");
}
