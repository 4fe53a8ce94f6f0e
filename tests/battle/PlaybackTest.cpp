/*
 * Checks the processor that adapts its delay to how late events arrive. It predicts game time from
 * the last known point, runs behind it by a buffer, and plays queued events as that clock reaches
 * them. The first test passes made-up times and reads only the clock, while the others use real
 * frames and look at what was played.
 */
#include "battle/playback/AdaptiveBufferedGameEventProcessor.h"
#include "support/BoardTest.h"

namespace {

using GameEventProcessing::AdaptiveBufferedGameEventProcessor;
using testing::ElementsAre, testing::FloatNear, testing::Pair;

class PlaybackTest : public BoardTest {
protected:
    static float Now() { return Time::UnscaledNow(); }

    // Declared before the processor, whose handler writes to it, so it is destroyed after it.
    List<std::pair<char, float>> Played;
    AdaptiveBufferedGameEventProcessor<char> Processor{
        "Test", [this](float time, char event) { Played.emplace_back(event, time); }, 0.05f, 0.1f};
};

TEST_F(PlaybackTest, ALateEventWidensTheBufferAndSlowsTheClock) {
    Processor.Start(10, -3, 1);
    Processor.OnGameEventReceivedFromServer(11, -2, 'a');
    // Unbuffered, the clock would show -3 + 1.06 = -1.94. The starting buffer of 0.05 holds it
    // back to -1.99.
    EXPECT_NEAR(Processor.PredictGameTimeAt(11.06f), -1.99f, 1e-4f);
    Processor.OnGameEventReceivedFromServer(11.7f, -1.5f, 'b');
    // The unbuffered clock stands at -1.3, so an event stamped -1.5 is 0.2 late. The old buffer
    // would give -1.35, and the lower result shows how far it has grown.
    EXPECT_NEAR(Processor.PredictGameTimeAt(11.7f), -1.5162f, 1e-3f);

    // About 499 seconds late, to push both adjustments to their limits. Ten seconds then count as
    // nine, and the buffer is 0.4, giving 15.6.
    Processor.OnGameEventReceivedFromServer(12, -500, 'c');
    Processor.OnTimeScaleChangedReceivedFromServer(20, 7, 1);
    EXPECT_NEAR(Processor.PredictGameTimeAt(30), 7 + 10 * 0.9f - 0.4f, 1e-4f)
        << "error and buffer stop at their limits";
}

TEST_F(PlaybackTest, EventsWaitInLineForTheClockAndTheEndFlushesThem) {
    Processor.Start(Now(), 0, 1);
    Processor.OnGameEventReceivedFromServer(Now(), 0.2f, 'a');
    Processor.OnGameEventReceivedFromServer(Now(), 0.1f, 'b');
    while (Played.empty())
        Step();
    // Events keep their order of arrival: 'b' has the earlier stamp but waits behind 'a', and both
    // are played at the same clock time.
    EXPECT_THAT(Played, ElementsAre(Pair('a', FloatNear(0.21f, 0.01f)), Pair('b', Played[0].second)));

    Processor.OnGameEventReceivedFromServer(Now(), 9, 'c');
    Processor.End(Now());
    // End itself plays nothing. The next step flushes 'c', with its own stamp as the time.
    EXPECT_EQ(Played.Count(), 2);
    Step();
    EXPECT_THAT(Played.back(), Pair('c', 9));
}

TEST_F(PlaybackTest, NeitherAnOldMatchNorABrokenStampSpoilsTheNext) {
    Processor.Start(Now(), 100, 1);
    Processor.OnGameEventReceivedFromServer(Now(), 100, 'o');
    // Starting again drops the old match's event, which was still waiting for its buffer to pass.
    Processor.Start(Now(), 0, 1);
    Step();
    // NaN compares false with every number, so a clock or queue that took it in could no longer
    // tell what is due. Both bad inputs are logged and ignored, and 'a' is still played.
    Processor.OnGameEventReceivedFromServer(Now(), std::numeric_limits<float>::quiet_NaN(), 'x');
    Processor.OnTimeScaleChangedReceivedFromServer(Now(), 0, std::numeric_limits<float>::infinity());
    EXPECT_TRUE(Logged.Take("game time is not finite"));
    EXPECT_TRUE(Logged.Take("time scale is not finite"));

    Processor.OnGameEventReceivedFromServer(Now(), 0.02f, 'a');
    Advance(0.2);
    EXPECT_THAT(Played, ElementsAre(Pair('a', testing::_)));
}

} // namespace
