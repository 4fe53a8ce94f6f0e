/*
 * Checks small helpers one at a time: conditions, countdown texts, stored 64-bit numbers, a
 * running line fit and object pools. Tables of cases carry the input, the expected result and, for
 * conditions, the number of warnings expected.
 */
#include "engine/os/Preferences.h"
#include "support/EngineTest.h"
#include "toolkit/pools/TemplatePool.h"
#include "toolkit/utils/ConditionUtils.h"
#include "toolkit/utils/Conventions.h"
#include "toolkit/utils/OnlineLinearRegression.h"
#include "toolkit/utils/PlayerPrefsUtils.h"

namespace {

using UtilsTest = EngineTest;

TEST_F(UtilsTest, ConditionsCompareNamedNumbersAndHoldWhenTheyCannotBeRead) {
    OrderedMap<std::string, float> state;
    state["a"] = 2;
    state["rate"] = 0.07f;
    // Parts separated by commas must all hold. A part that cannot be read or names an unknown
    // number logs a warning and counts as holding: "b<1,a==1" gives two warnings and true. An
    // empty condition holds silently, but the empty part after the comma in "a>1," warns.
    const struct {
        const char* Condition;
        bool Holds;
        int Warnings;
    } cases[] = {
        {"a>1, rate < .05", false, 0},
        {" a >= 2 ,rate=0.07 ", true, 0},
        {"a>1 rate<0", true, 0},
        {"a<99999999999", true, 0},
        {"a<=-2.", false, 0},
        {"a > = 3", true, 1},
        {"b<1,a==1", true, 2},
        {"a>1,", true, 1},
        {"", true, 0},
    };
    for (const auto& [condition, holds, warnings] : cases) {
        EXPECT_EQ(ConditionUtils::Check(condition, state), holds) << condition;
        EXPECT_EQ(Logged.Take("Invalid"), warnings) << condition;
    }
}

TEST_F(UtilsTest, CountdownsDropTheirLeadingZeros) {
    // Fractions are cut off, and seconds vanish from one minute up. 18180 s is 5 h and 180 s, so
    // "5h 03m"; 86700 s is a day and 300 s, so "1d 00h 05m", where the zero hours stay because a
    // larger unit precedes them.
    const std::pair<double, const char*> cases[] = {
        {45.9, "45s"},     {59, "59s"},           {60, "1m"},       {90, "1m"},         {600, "10m"},
        {18180, "5h 03m"}, {86700, "1d 00h 05m"}, {3600, "1h 00m"}, {36000, "10h 00m"}, {864000, "10d 00h 00m"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Conventions::TimespanToString(std::chrono::duration<double>(seconds)), text);
}

TEST_F(UtilsTest, LongPreferencesKeepTheirWholeRange) {
    PlayerPrefsUtils::SetLong("n", INT64_MIN);
    EXPECT_EQ(PlayerPrefsUtils::GetLong("n"), INT64_MIN);
    Engine::Preferences::SetString("n", " +42 ");
    // Spaces and a plus sign around a whole number are accepted; "4.2" is not a whole number, so
    // the given default comes back.
    EXPECT_EQ(PlayerPrefsUtils::GetLong("n"), 42);
    Engine::Preferences::SetString("n", "4.2");
    EXPECT_EQ(PlayerPrefsUtils::GetLong("n", 7), 7);
}

TEST_F(UtilsTest, ARegressionPredictsOnlyFromPointsThatMakeALine) {
    OnlineLinearRegression line(30);
    line.Update(1, 2);
    line.Update(1, 2);
    // The same point twice fixes no slope. With (0, 0) added, the points lie exactly on y = 2x,
    // which gives 4 at x = 2.
    EXPECT_FALSE(line.TryPredict(2));
    line.Update(0, 0);
    EXPECT_FLOAT_EQ(line.TryPredict(2).value(), 4);
}

TEST_F(UtilsTest, APoolHandsOutTheLastLivingInstanceAndCountsThoseAtRest) {
    Load("pot: { type: Template }");
    const auto pot = Assets::Get<GameObject>("pot");
    PoolOfDestroyableObjects<GameObject> pool(StepsForCopiesOf(pot));
    const std::array pots{pool.Get(), pool.Get(), pool.Get(), pool.Get()};
    for (int i = 0; i < 3; ++i)
        pool.Release(pots[i]);
    EXPECT_EQ(pool.CountInactive(), 3);
    Destroy(pots[2]);
    // pots[2] was released last but has been destroyed, so the pool passes over it and hands out
    // pots[1], active again.
    EXPECT_TRUE(pool.Get() == pots[1] && pots[1]->IsActiveInHierarchy());
    pool.Clear();
    // Clear destroys the resting pots[0] and leaves pots[3], which was never released, alone.
    EXPECT_TRUE(!pots[0] && pots[3]);

    // This pool keeps nothing: releasing an object destroys it.
    FakePool<GameObject>(StepsForCopiesOf(pot)).Release(pots[3]);
    EXPECT_FALSE(pots[3]);

    const auto spawned = TemplatePool::Spawn(pot);
    TemplatePool::Despawn(spawned);
    EXPECT_TRUE(TemplatePool::Spawn(pot) == spawned);
}

} // namespace
