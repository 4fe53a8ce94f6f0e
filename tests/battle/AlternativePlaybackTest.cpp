/*
 * Compares the strategies that decide when a received game event is played. Each processor is both
 * the queue for events and the clock that predicts game time. The fixture feeds the same three
 * events to a processor, lets frames pass and records the frame of each call to the handler. The
 * other tests call processors directly with chosen times, to look at a restart and at the clock
 * alone.
 */
#include "battle/playback/BufferedGameEventProcessor.h"
#include "battle/playback/alternatives/MeasuringProcessors.h"
#include "battle/playback/alternatives/OldGameEventProcessor.h"
#include "protocol/messages/Match.h"
#include "support/EngineTest.h"

using namespace GameEventProcessing;

namespace {

using Message = Ref<Protocol::S2CGameEvent>;

struct AlternativePlayback : EngineTest {
    /// Three events stamped 10.11, 10.11 and 10.51 arrive together at game time 10. Returns how many frames later each
    /// is played.
    template <class Processor>
    List<int> FramesOfRelease(const Ref<Processor>& processor) {
        const int start = Time::FrameCount();
        // The processor under test also becomes the game's clock. It is started before any event
        // arrives, so that stamps have a time to be measured against.
        GameTime::SetGameTimePredictor(processor);
        processor->Start(Time::UnscaledNow(), 10, 1);
        processor->OnTimeScaleChangedReceivedFromServer(Time::UnscaledNow(), 10, 1);
        for (const float stamp : {10.11f, 10.11f, 10.51f}) {
            const auto message = MakeRef<Protocol::S2CGameEvent>();
            message->time = stamp;
            processor->OnGameEventReceivedFromServer(Time::UnscaledNow(), stamp, message);
        }
        // Two seconds cover the latest release expected below, at frame 61.
        Advance(2);
        processor->End(Time::UnscaledNow());
        Step();
        for (int& frame : Frames)
            frame -= start;
        // Empties the list as well, so the next strategy measured by the same test starts without
        // old frames.
        return std::exchange(Frames, {});
    }

    List<int> Frames;
    const Callback<float, Message> Handler = [this](float, const Message&) { Frames.push_back(Time::FrameCount()); };
};

TEST_F(AlternativePlayback, EachStrategyReleasesByItsOwnRule) {
    using testing::ElementsAre;
    EXPECT_THAT(FramesOfRelease(MakeRef<SimpleGameEventProcessor<Message>>(Handler)), ElementsAre(0, 0, 0));
    // At 60 frames a second 0.09 s is 5.4 frames, so the first event leaves at frame 6. The others
    // follow one per frame whatever their stamps.
    EXPECT_THAT(FramesOfRelease(MakeRef<JitterBufferedGameEventProcessor<Message>>(Handler, 0.09f)),
                ElementsAre(6, 7, 8));
    // An event is due half a second after its stamp. For 10.11 that is 0.61 s from the start, or
    // 36.6 frames, hence 37. For 10.51 it is 1.01 s, hence 61.
    EXPECT_THAT(FramesOfRelease(MakeRef<BufferedGameEventProcessor<Message>>("Fixed", Handler, 0.5f, 0)),
                ElementsAre(37, 37, 61));

    const List<int> old = FramesOfRelease(MakeRef<OldGameEventProcessor>(Handler));
    ASSERT_EQ(old.Count(), 3);
    EXPECT_TRUE(old[0] == old[1] && old[1] < old[2]);
}

TEST_F(AlternativePlayback, ARestartReleasesWhatIsDueAtOnce) {
    BufferedGameEventProcessor<Message> processor("Fixed", Handler, 0, 0);
    processor.Start(Time::UnscaledNow(), 0, 1);
    processor.OnGameEventReceivedFromServer(Time::UnscaledNow(), 5, nullptr);
    // The second start puts the clock at 6, past the waiting stamp of 5, and the event is played
    // within that call, without a step.
    processor.Start(Time::UnscaledNow(), 6, 1);
    EXPECT_EQ(Frames.Count(), 1);
}

TEST_F(AlternativePlayback, OnlyTheCompensatingClockDoesNotJumpAtAnEvent) {
    SimpleGameEventProcessor<int> simple(nullptr);
    CompensationGameEventProcessor<int> compensating(nullptr, 1);
    // The cast gives both list elements one pointer type, without which the loop's list could not
    // be deduced.
    for (SimpleGameEventProcessor<int>* processor :
         {&simple, static_cast<SimpleGameEventProcessor<int>*>(&compensating)}) {
        processor->Start(0, 10, 2);
        // One second at double speed takes the clock from 10 to 12, so a stamp of 12.5 is half a
        // second ahead of it.
        processor->OnGameEventReceivedFromServer(1, 12.5f, 0);
    }
    EXPECT_EQ(simple.PredictGameTimeAt(1), 12.5f);
    EXPECT_EQ(compensating.PredictGameTimeAt(1), 12);
}

} // namespace
