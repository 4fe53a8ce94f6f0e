/*
 * Checks when a particle system reports its stop, and that particles are drawn both in the scene
 * and on a canvas. Each test builds its scene from text, lets the test clock run, and then reads
 * particle counts, the number of reports or single pixels of a screenshot.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

struct StopCounter final : Component, IParticleStopHandler {
    void OnParticleSystemStopped() override { ++Stops; }

    int Stops = 0;
};

struct ParticleTest : GameTest {
    void RegisterTypes(TypeRegistry& types) override { types.Add<StopCounter>(); }
};

} // namespace

TEST_F(ParticleTest, TheStopIsReportedOnceAfterTheLastParticleBelow) {
    StartScene(R"(
test-scene:
  type: Template
  ParticleSystem: {Burst: 5, Life: 0.2, PlayOnEnable: false, StopAction: callback}
  StopCounter: {}
  children:
    smoke: {ParticleSystem: {Rate: 20, Loop: true, Life: 1, PlayOnEnable: false}}
)");
    ParticleSystem& system = *Find<ParticleSystem>("test-scene");
    const int& stops = Find<StopCounter>("test-scene")->Stops;
    system.Play();
    // Playing twice must not burst twice: the count below stays 5.
    system.Play();
    Step();
    EXPECT_EQ(system.ParticleCount(), 5);
    Advance(2);
    // At 20 particles a second, each living 1 second, about 20 are alive at any time.
    EXPECT_NEAR(Find<ParticleSystem>("smoke")->ParticleCount(), 20, 1);
    system.Stop();
    // The burst of the parent is long gone, but smoke born just before the stop lives for a
    // second. The report waits for the child as well.
    Advance(0.5);
    EXPECT_EQ(stops, 0);
    Advance(1);
    EXPECT_EQ(stops, 1);

    system.Play();
    system.Stop();
    EXPECT_EQ(stops, 1) << "never from within Stop";
    Step();
    EXPECT_EQ(stops, 2);

    system.Play();
    Step();
    // Switched off while particles are alive: they vanish, and the pending report goes with them.
    system.GetGameObject().SetActive(false);
    system.GetGameObject().SetActive(true);
    Advance(2);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_EQ(stops, 2) << "a pooled effect that was put away reports nothing";
}

TEST_F(ParticleTest, ParticlesShowInTheSceneAndOnACanvas) {
    StartScene(R"(
$fan: {Burst: 30, Life: 1, Spin: [-200, 200], Colors: ["#ffdd55", "#ff8833", "#66ccff"], SizeOverLife: [0.5, 1, 0.6]}
test-scene:
  type: Template
  children:
    eye: {Transform: {Position: [0, 5, -12], Rotation: [22.62, 0, 0]}, Camera: {Background: "#000000"}}
    dot: {ParticleSystem: {Burst: 1, Size: 1, Colors: "#ff0000"}}
    sparks: {Transform: {Position: [-1.2, 2, 0]}, ParticleSystem: {use: $fan, Speed: [2, 4], Spread: 35, Gravity: 6, Size: 0.1, Stretch: 0.12}}
    ring: {Transform: {Position: [1.2, 2.5, 0]}, ParticleSystem: {use: $fan, Shape: ring, Spread: 90, Speed: 3, Size: 0.4, Sprite: ui/sparkle}}
    canvas:
      RectTransform: {}
      Canvas: {}
      children:
        blot: {RectTransform: {Size: 10, Position: [0, -250]}, ParticleSystem: {Burst: 1, Size: 200, Colors: "#00ff00"}}
        stars: {RectTransform: {Size: 10, Position: [-250, -650]}, ParticleSystem: {use: $fan, Speed: [200, 700], Size: 70, Sprite: icons/star}}
        halo: {RectTransform: {Size: 10, Position: [270, -650]}, ParticleSystem: {use: $fan, Shape: ring, Area: 150, Speed: 300, Size: 50}}
)");
    Advance(0.3);
    const Bitmap picture = Screenshot("particles");
    // The camera looks down by 22.62 degrees, whose tangent is 5/12, so from 5 up and 12 back it
    // aims at the origin, where the dot is.
    EXPECT_GT(picture.At(270, 480).r, 200);
    EXPECT_GT(picture.At(270, 355).g, 200);
    // The blot has a radius of 50 pixels here. This point is 47 off on both axes, about 66 from
    // the centre: inside the square around the blot but outside the circle.
    EXPECT_LT(picture.At(270 + 47, 355 + 47).g, 20) << "a dot, not a square";
    Advance(1);
    EXPECT_EQ(Screenshot("particles-gone").At(270, 355).g, 0);
}
