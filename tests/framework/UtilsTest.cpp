/*
 * Checks small helpers for clocks, random choice, line geometry, easing and a dictionary read from
 * data. The tests share no values, and their expected results can be worked out by hand. Time and
 * chance are pinned first, by setting TestClock and seeding Random.
 */
#include "FrameworkTest.h"
#include "framework/utils/DateTimeUtils.h"
#include "framework/utils/EasingFunctions.h"
#include "framework/utils/GeometryUtils.h"
#include "framework/utils/RandomUtils.h"
#include "framework/utils/SerializableDictionary.h"

using namespace HVUtils;
using testing::HasSubstr;

namespace {

using UtilsTest = FrameworkTest;

TEST_F(UtilsTest, TheServerClockIsBelievedWithinTenMinutes) {
    using namespace DateTimeUtils;
    TestClock.SetUnixTime(10'000);
    Step();
    const double now = ClientUtcNowTimestamp();
    const auto offsetAfter = [&](std::int64_t serverTime) {
        SyncServerTime(serverTime);
        return ServerUtcNowTimestamp() - now;
    };
    EXPECT_NEAR(offsetAfter(10'600), 600, 0.1);
    // A refused time resets the offset to 0 instead of keeping the 600 accepted just before.
    EXPECT_EQ(offsetAfter(9'400), 0);
    EXPECT_EQ(Logged.Take("too big"), 1);
    EXPECT_NEAR(offsetAfter(10'030), 30, 0.1);
    // With the server 30 seconds ahead, its 20000 is 19970 on the client.
    EXPECT_EQ(ServerTimestampToClientUtcDateTime(20'000), UnixTimestampToUtcDateTime(19'970));
    // Negative because server time 10000 has already passed: the server is at 10030.
    EXPECT_NEAR(RemainingUntilServerTimestamp(10'000).count(), -30, 1e-6);
    EXPECT_EQ(offsetAfter(-5), 0);
    EXPECT_EQ(Logged.Take("Server timestamp is invalid"), 1);

    // Fractions round to whole seconds, and halves go to the even one: 0.5 becomes 0 and 1.5
    // becomes 2.
    EXPECT_EQ(UnixTimestampToUtcDateTime(0.5).time_since_epoch().count(), 0);
    EXPECT_EQ(UnixTimestampToUtcDateTime(1.5).time_since_epoch().count(), 2);
}

TEST_F(UtilsTest, AWeightedChoiceFollowsTheWeights) {
    Random::Seed(1);
    const auto weightOf = [](int item) { return std::array{1.0f, 0.0f, 3.0f}[item]; };
    std::array<int, 3> picks{};
    for (int i = 0; i < 2000; ++i)
        ++picks[RandomUtils::Choice(List<int>{0, 1, 2}, weightOf)];
    // The weights add up to 4, so item 0 should get 2000 * 1 / 4 = 500 picks, give or take chance.
    // A weight of 0 must never be picked.
    EXPECT_NEAR(picks[0], 500, 80);
    EXPECT_EQ(picks[1], 0);
    EXPECT_THROW(RandomUtils::Choice(List<int>{}), OutOfRangeError);
}

TEST_F(UtilsTest, LinesMeetUnlessParallel) {
    // The points define endless lines, not segments: y = x and y = 3 meet at (3, 3), beyond both
    // second points.
    EXPECT_EQ(GeometryUtils::LineIntersection({1, 1}, {2, 2}, {0, 3}, {1, 3}), Vec2(3, 3));
    EXPECT_FALSE(GeometryUtils::LineIntersection({0, 0}, {1, 1}, {0, 1}, {2, 3}));
}

TEST_F(UtilsTest, EasingCurvesHaveTheirShapes) {
    using namespace EasingFunctions;
    EXPECT_EQ(EaseOutQuad(0.5f), 0.75f);
    EXPECT_EQ(EaseOutCubic(0.5f), 0.875f);
    // The in-out curves are 2t² and 4t³ up to the middle and mirrored after it: 2 * 0.25² = 0.125,
    // and 1 - 0.125 = 0.875 at 0.75.
    EXPECT_EQ(EaseInOutQuad(0.25f), 0.125f);
    EXPECT_EQ(EaseInOutQuad(0.75f), 0.875f);
    EXPECT_EQ(EaseInOutCubic(0.25f), 0.0625f);
    EXPECT_EQ(EaseInOutCubic(0.75f), 0.9375f);
}

struct Prices final : Asset {
    static void Describe(TypeBuilder<Prices>& type) { type.Field("Of", &Prices::Of); }
    SerializableDictionary<std::string, int> Of;
};

TEST_F(UtilsTest, ADictionaryIsReadFromParallelListsAndCopiedWithItsChanges) {
    Types().Add<Prices>();
    Load("prices: { type: Prices, Of: { Keys: [pea, bean], Values: [1, 2] } }");
    const auto prices = Assets::Get<Prices>("prices");
    // Added after loading, so the clone must take the present entries and not just the lists read
    // from data.
    prices->Of["leek"] = 3;
    const auto copy = CloneAsset(prices);
    EXPECT_EQ(copy->Of.At("bean"), 2);
    EXPECT_EQ(copy->Of.At("leek"), 3);
    EXPECT_THAT(TryLoad({{"bad.yaml", "bad: { type: Prices, Of: { Keys: [a, b], Values: [1] } }"}}),
                HasSubstr("there are 2 keys and 1 values"));
}

} // namespace
