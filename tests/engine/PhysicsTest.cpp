/*
 * Checks the physics on one small scene, against numbers that follow from its sizes and positions.
 * The fixture registers Bumper and then opens the scene, which names it. Bumper keeps each contact
 * that begins, so that a test can move time forward first and count afterwards.
 */
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

struct Bumper final : Component, ICollisionHandler {
    void OnCollisionEnter(const Collision& collision) override { Bumps.push_back(collision); }

    List<Collision> Bumps;
};

struct PhysicsTest : EngineTest {
    PhysicsTest() {
        Types().Add<Bumper>();
        Open(R"(
scene:
  type: Template
  children:
    ground: {layer: 3, BoxCollider: {Size: [50, 0.1, 50], Center: [0, -0.05, 0]}, Bumper: {}}
    ball: {Transform: {Position: [0, 2, 0]}, SphereCollider: {Radius: 0.2}, Rigidbody: {IsKinematic: true, Mass: 2}, Bumper: {}}
    plank: {Transform: {Position: [0, 20, 0], Rotation: [0, 90, 0], Scale: [4, 1, 1]}, BoxCollider: {}}
)");
    }
};

} // namespace

TEST_F(PhysicsTest, AFastBodyBouncesOffThinGroundAndComesToRest) {
    Rigidbody& body = *Find<Rigidbody>("ball");
    body.AddImpulse({9, 9, 9});
    Advance(0.5);
    EXPECT_EQ(body.GetTransform().Position(), Vec3(0, 2, 0));

    body.SetKinematic(false);
    // An impulse is divided by the mass: -80 over 2 gives -40. Had the kinematic body kept the
    // earlier impulse, 4.5 would be added on each axis.
    body.AddImpulse({2, -80, 0});
    EXPECT_EQ(body.Velocity(), Vec3(1, -40, 0));
    // At 40 units a second the ball crosses the ground's 0.1 in 0.0025 seconds, so a check of its
    // position alone could miss the contact.
    Advance(0.2);
    const auto& bumps = Find<Bumper>("ball")->Bumps;
    ASSERT_EQ(bumps.Count(), 1);
    EXPECT_EQ(bumps[0].Other->Layer(), 3);
    EXPECT_NEAR(bumps[0].Point.y, 0, 1e-4f);
    EXPECT_EQ(Find<Bumper>("ground")->Bumps[0].Other->Name(), "ball");

    Advance(8);
    const int settled = bumps.Count();
    Advance(1);
    EXPECT_EQ(bumps.Count(), settled) << "lying still is one contact";
    EXPECT_NEAR(body.GetTransform().Position().y, 0.2f, 0.011f);
    EXPECT_LT(glm::length(body.Velocity()), 0.01f);
}

TEST_F(PhysicsTest, RaysMeetTurnedAndScaledShapes) {
    const Collider& plank = *Find<Collider>("plank");
    const Collider& ball = *Find<Collider>("ball");
    // The turn lays the plank's fourfold length along z, from -2 to 2, so a ray from -10 meets it
    // after 8. Across x it reaches only 0.5.
    EXPECT_NEAR(plank.Raycast({{0, 20, -10}, Math::Forward}).value(), 8, 1e-4f);
    EXPECT_FALSE(plank.Raycast({{0.6f, 20, -10}, Math::Forward}));
    EXPECT_FALSE(plank.Raycast({{0, 20, 10}, Math::Forward}));
    EXPECT_NEAR(ball.Raycast({{0, 2, -10}, Math::Forward}).value(), 9.8f, 1e-4f);
    EXPECT_FALSE(ball.Raycast({{0, 2.3f, -10}, Math::Forward}));
}
