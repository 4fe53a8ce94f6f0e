/*
 * Loads YAML strings into a headless engine and steps it frame by frame, moving the clock by hand
 * before each frame.
 */
#include "support/EngineTest.h"

#include "base/Strings.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Random.h"

EngineTest::EngineTest()
    : Runtime({.DataDir = "data", .StateDir = StateDir.Path(), .Headless = true, .TimeSource = &TestClock}) {
    // A fixed seed gives every test the same sequence of random numbers.
    Random::Seed(1);
}

void EngineTest::Load(const std::string& yaml) {
    if (const std::string mistakes = TryLoad({{"test.yaml", yaml}}); !mistakes.empty())
        throw Exception(mistakes);
}

std::string EngineTest::TryLoad(const List<DataFile>& files, std::size_t budget) {
    return Strings::Join(Runtime.Load(files, true, budget).Lines, "\n");
}

Handle<GameObject> EngineTest::Open(const std::string& yaml) {
    Load(yaml);
    return Runtime.OpenScene("scene");
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        TestClock.Advance(FrameSeconds);
        FrameLoop::Step();
    }
}

void EngineTest::Advance(double seconds) {
    // Rounds up to whole frames: 0.02 s is 1.2 frames, so 2 are stepped.
    Step(Math::CeilToInt(seconds / FrameSeconds));
}
