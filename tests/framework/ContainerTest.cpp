/*
 * Covers the bounded containers and the cache behind the debugger. Walk joins the letters a
 * container yields, so one string shows both its content and its order.
 */
#include "framework/debugger/Cache.h"
#include "framework/debugger/CyclePool.h"
#include "framework/debugger/FixedSizeStack.h"

#include <gtest/gtest.h>

using namespace HVUtils::Debugger;

namespace {

std::string Walk(const auto& letters) {
    std::string text;
    for (const char letter : letters)
        text += letter;
    return text;
}

TEST(CyclePoolTest, KeepsTheLastItemsAndIsEmptyOnceCleared) {
    CyclePool<char> pool(3);
    for (const char letter : {'a', 'b', 'c', 'd'})
        pool.Add(letter);
    EXPECT_EQ(Walk(pool), "bcd");
    // When the pool is full, GetOrCreate hands out the oldest item again and makes it the newest,
    // as the next check shows.
    EXPECT_EQ(pool.GetOrCreate(), 'b');
    EXPECT_EQ(pool.GetByIndexStartFromNewest(0), 'b');

    pool.Clear();
    pool.Add('e');
    EXPECT_EQ(Walk(pool), "e");
    EXPECT_FALSE(pool.Contains('d'));
    EXPECT_THROW(CyclePool<char>(0), OutOfRangeError);
}

TEST(FixedSizeStackTest, ForgetsItsBottomAndNoticesAChangeDuringAWalk) {
    FixedSizeStack<char> stack(2);
    for (const char letter : {'a', 'b', 'c'})
        stack.Push(letter);
    EXPECT_EQ(Walk(stack), "cb");
    // An empty stack pops a default value, here the zero character, instead of throwing.
    for (const char expected : {'c', 'b', '\0'})
        EXPECT_EQ(stack.Pop(), expected);

    stack.Push('d');
    // The iterator is taken before Clear, so stepping it must throw instead of reading on in a
    // changed stack.
    auto walk = stack.begin();
    stack.Clear();
    EXPECT_THROW(++walk, InvalidOperationError);
    EXPECT_EQ(Walk(stack), "");
}

TEST(CacheTest, StoresWhatItMakesButNotItsDefault) {
    Cache<int, bool> flags(false);
    EXPECT_FALSE(flags.Get(1));
    EXPECT_FALSE(flags.ContainsKey(1));

    Cache<int, int> doubles([](int key) { return 2 * key; });
    EXPECT_EQ(doubles.Get(2), 4);
    // 4 is stored by now, so the factory passed here does not run; for the unstored key 3 it takes
    // precedence over the cache's own.
    EXPECT_EQ(doubles.Get(2, [](int) { return 9; }), 4);
    EXPECT_EQ(doubles.Get(3, [](int) { return 9; }), 9);
    EXPECT_THROW((Cache<int, int>().Get(1)), KeyNotFoundError);
}

} // namespace
