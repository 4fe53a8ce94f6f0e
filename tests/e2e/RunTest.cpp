/*
 * Checks two properties of the whole game: that it can start and stop repeatedly in one process,
 * and that a settled frame allocates no memory. For the second, the file replaces the global
 * allocation functions with ones that count.
 */
#include "engine/render/RenderPipeline.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace {

// Kept per thread, so allocations on other threads do not disturb the count.
thread_local long allocations = 0;

} // namespace

// The address sanitizer needs the allocator for itself.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(std::size_t size) {
    // The standard array and nothrow forms forward here and are counted too; the over-aligned
    // forms are not.
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}
#endif

using RunTest = GameTest;

TEST_F(RunTest, TheGameStartsTwiceInOneProcessAndLeavesNothingBehind) {
    const int objectsBefore = Trackable::LiveCount();
    for (const char* run : {"first-run", "second-run"}) {
        Start();
        EXPECT_EQ(Time::FrameCount(), 1);
        EXPECT_FALSE(Scene::Roots().empty());
        Advance(0.5);
        EXPECT_EQ(Screenshot(run).Size, Vec2Int(540, 960));
        Stop();
        EXPECT_EQ(Trackable::LiveCount(), objectsBefore);
    }
}

TEST_F(RunTest, AnIdleFrameAllocatesNothing) {
    // Zero means that the counting operator new was left out of the build, so the check below
    // could not fail.
    if (allocations == 0)
        GTEST_SKIP() << "allocations are not counted in this build";
    StartScene(R"(
test-scene:
  type: Template
  children:
    eye: {Transform: {Position: [0, 0, -10]}, Camera: {}}
    melon: {MeshRenderer: {Mesh: {Parts: {Shape: Sphere}}}, SphereCollider: {}, Animator: {Clip: bob}}
    pollen: {ParticleSystem: {Rate: 5, Loop: true, Life: 0.5, Speed: 1}}
    canvas:
      RectTransform: {}
      Canvas: {}
      ColumnLayout: {}
      children:
        title: {RectTransform: {}, Label: {Text: Tarnwick}}
        play: {RectTransform: {Size: [400, 150]}, Image: {Sprite: ui/button-green}, Button: {}, Animator: {Clip: pulse}}
)");
    MoveTo("play");
    Advance(1);
    Engine::RenderPipeline::Current().DrawsEveryFrame = true;
    // Pools and buffers get time to fill before counting starts. Pollen lives 0.5 seconds, so its
    // number is steady by then.
    Step(15);

    const long before = allocations;
    for (int frame = 0; frame < 15; ++frame) {
        TestClock.Advance(FrameSeconds);
        FrameLoop::Step();
    }
    EXPECT_EQ(allocations - before, 0);
}
