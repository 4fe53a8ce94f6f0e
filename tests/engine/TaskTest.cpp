/*
 * Checks how coroutine tasks and routines end: with a result, a failure, a cancellation or the
 * loss of their object. Gardener counts its progress in Ticks, and the tests move time on by hand
 * with Step and Advance.
 */
#include "engine/tasks/Task.h"
#include "base/ScopeExit.h"
#include "engine/tasks/Routine.h"
#include "support/EngineTest.h"

namespace {

struct Gardener : Component {
    // co_await binds tighter than the plus: a seed of 4 with Ticks at 0 gives 4 + 1 = 5.
    Task<int> Grow(Task<int> seed) { co_return co_await seed + ++Ticks; }

    Routine Water(int times) {
        for (int i = 0; i < times; ++i) {
            co_await NextFrame();
            ++Ticks;
        }
    }

    Routine WaterThenLeave(std::shared_ptr<bool> cleanedUp) {
        // Runs when the coroutine's frame is destroyed, so it also fires for a routine stopped at
        // a wait.
        const ScopeExit cleanUp([&] { *cleanedUp = true; });
        co_await Water(2);
        GetGameObject().SetActive(false);
        Ticks += 10;
        co_await Water(5);
    }

    int Ticks = 0;
};

Task<> Sleep(float seconds, CancellationToken token) {
    co_await Delay(seconds, token);
}

Task<> Wither() {
    co_await NextFrame();
    throw Exception("withered");
}

using TaskTest = EngineTest;

TEST_F(TaskTest, ResumesInlineOnTheFirstOutcomeOnly) {
    const auto gardener = GameObject::Create("g")->AddComponent<Gardener>();
    const CompletionSource<int> seed;
    const Task<int> crop = gardener->Grow(seed.GetTask());
    EXPECT_FALSE(crop.IsDone());
    EXPECT_TRUE(seed.TrySetResult(4));
    EXPECT_FALSE(seed.TrySetCancelled());
    // No Step came before this, so setting the seed must have resumed Grow directly.
    EXPECT_EQ(crop.Result(), 5);
}

TEST_F(TaskTest, AMethodsTaskEndsWithItsObject) {
    const auto gardener = GameObject::Create("g")->AddComponent<Gardener>();
    const CompletionSource<int> seed;
    const Task<int> crop = gardener->Grow(seed.GetTask());
    Destroy(gardener);
    Step();
    seed.TrySetResult(4);
    EXPECT_THROW(crop.Result(), CancelledError);
}

TEST_F(TaskTest, ALinkedTimeOutCancelsADelayAndOnlyFailuresAreLogged) {
    const CancellationSource timeOut;
    timeOut.CancelAfter(1);
    // The empty token adds nothing to the link, so only timeOut can end this sleep early, after 1
    // of its 5 seconds.
    const Task<> sleeper = Sleep(5, CancellationSource::Linked({timeOut.Token(), {}}).Token());
    Sleep(5, timeOut.Token());
    Sleep(500, {});
    Wither();
    Advance(0.9);
    EXPECT_FALSE(sleeper.IsDone());
    Advance(0.2);
    EXPECT_THROW(sleeper.Result(), CancelledError);
    EXPECT_EQ(Logged.Take("withered"), 1);
}

TEST_F(TaskTest, ARoutineThatStopsItselfRunsToItsNextWait) {
    const auto gardener = GameObject::Create("g")->AddComponent<Gardener>();
    const auto cleanedUp = std::make_shared<bool>();
    const auto routine = gardener->StartRoutine(gardener->WaterThenLeave(cleanedUp));
    Step();
    EXPECT_TRUE(routine);
    Step(5);
    // Two waterings give 2, and the code after SetActive still adds 10. Water(5) adds nothing.
    EXPECT_EQ(gardener->Ticks, 12);
    EXPECT_FALSE(routine);
    EXPECT_TRUE(*cleanedUp);
}

} // namespace
