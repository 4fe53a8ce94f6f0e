/*
 * Exercises second-order springs, first as bare arithmetic and then through components that scale,
 * move and pitch scene objects. The fixture opens one scene in which purse, coin and till share
 * the preset bouncy, and purse is also the target that coin and dog move towards. The scene tests
 * kick a component, let time pass with Step or Advance, and compare the transform or pitch with
 * where the spring should be by then.
 */
#include "FrameworkTest.h"
#include "engine/audio/AudioSource.h"
#include "framework/dynamics/DynoSound.h"
#include "framework/dynamics/UIDynoMoveToTarget.h"
#include "framework/dynamics/UIDynoScaler.h"

using namespace HVUtils::Dynamics;
using namespace HVUtils::UIResourceAnimations;

namespace {

class DynamicsTest : public FrameworkTest {
protected:
    DynamicsTest() {
        Open(R"(
bouncy: { type: DynoPreset, Frequency: 3 }
sine: { type: Instrument, Oscillators: [{}] }
clink: { type: SoundAsset, Clip: { Step: 0.5, Tracks: { Instrument: sine, Notes: A4 } } }
scene:
  type: Template
  children:
    purse: { Transform: { Position: [500, 0, 0] }, UIDynoScaler: { Preset: bouncy } }
    coin: { UIDynoMoveToTarget: { Preset: bouncy, Target: ^purse } }
    till: { DynoSound: { PitchPreset: bouncy, SoundAsset: clink, Punch: 5 } }
    dog: { FollowObjectDynamics: { Target: ^purse } }
)");
    }
};

TEST_F(DynamicsTest, AStepMovesWithTheOldVelocityAndALongOneStaysStable) {
    const auto spring = SecondOrderDynamics::FrequencyDampingInitialResponse(1, 0.5f, 1);
    // With frequency 1, damping 0.5 and response 1 these are 0.5/π, 1/(2π)² and 0.5/(2π).
    EXPECT_FLOAT_EQ(spring.K1, 0.15915494f);
    EXPECT_FLOAT_EQ(spring.K2, 0.025330294f);
    EXPECT_FLOAT_EQ(spring.K3, 0.07957747f);

    float velocity = 2;
    // The value moves by the velocity from before the call, 0 + 0.1 * 2 = 0.2. Only then does the
    // velocity grow, by 0.1 * (1 + 0.0796 - 0.2 - 0.1592 * 2) / 0.02533 = 2.2158.
    EXPECT_FLOAT_EQ(spring.Update(0, 1, 1, velocity, 0.1f), 0.2f);
    EXPECT_NEAR(velocity, 4.2158f, 1e-3f);

    float value = 0;
    // Half a second is half the spring's period, long enough for the same arithmetic with an
    // unadjusted K2 to diverge.
    for (int i = 0; i < 200; ++i)
        value = spring.Update(value, 1, 0, velocity, 0.5f);
    EXPECT_NEAR(value, 1, 1e-3f);
}

TEST_F(DynamicsTest, APunchSpringsBackAndASpringAtRestLeavesTheScaleAlone) {
    const auto purse = Find<Transform>("purse");
    Step();
    purse->SetLocalScale(Vec3(7));
    Step();
    EXPECT_EQ(purse->LocalScale(), Vec3(7));

    Find<UIDynoScaler>("purse")->Punch(1);
    Step(4);
    EXPECT_GT(purse->LocalScale().x, 1.1f);
    // The 7 set above is gone: once punched, the scaler writes the scale again from 1, and z stays
    // there while x swings.
    EXPECT_EQ(purse->LocalScale().z, 1);
    Advance(2);
    EXPECT_NEAR(purse->LocalScale().x, 1, 1e-3f);
}

TEST_F(DynamicsTest, AMoverArrivesOnceEvenAfterTimeHasStoodStill) {
    int arrivals = 0;
    Find<UIDynoMoveToTarget>("coin")->SetAnimationCompletedCallback([&] { ++arrivals; });
    // These frames pass with a zero time step, for which a speed found by dividing by the step
    // would be undefined.
    Time::SetScale(0);
    Step(3);
    Time::SetScale(1);
    Find<UIDynoScaler>("purse")->Punch(1);
    Advance(4);

    EXPECT_EQ(arrivals, 1);
    // By now the coin is inactive, not destroyed, as its Transform can still be read below.
    EXPECT_FALSE(Scene::Find("coin"));
    EXPECT_NEAR(Find<Transform>("coin")->Position().x, 500, 50);
    EXPECT_NEAR(Find<Transform>("dog")->Position().x, 500, 1);
    EXPECT_NEAR(Find<Transform>("purse")->LocalScale().x, 1, 1e-3f);
}

TEST_F(DynamicsTest, ASoundClimbsInPitchWhenRepeatedAndSettlesAgain) {
    // Reads the pitch of the newest source. The first play comes out at 1; the one 0.05 seconds
    // later catches the spring still displaced by it, and two seconds are enough to settle again.
    const auto playAfter = [&](double seconds) {
        Advance(seconds);
        Find<DynoSound>("till")->Play();
        return Scene::FindComponents<Engine::AudioSource>().back()->Pitch;
    };
    EXPECT_NEAR(playAfter(2), 1, 1e-3f);
    EXPECT_GT(playAfter(0.05), 1.01f);
    EXPECT_NEAR(playAfter(2), 1, 1e-3f);
}

} // namespace
