/*
 * Checks the battle camera: choosing a viewpoint, flying to it, shaking, and saving a picture. The
 * scene connects a transition node to a service, and the service to a controller on the rig. The
 * controller moves the rig itself, while the shake moves its child, the lens. A probe node on the
 * board traces when the controller reports that a flight is over. The screenshot test needs none
 * of this and runs in a plain game scene.
 */
#include "engine/render/Camera.h"
#include "battle/camera/CameraController.h"
#include "battle/camera/CameraScreenshot.h"
#include "battle/camera/CameraTypes.h"
#include "support/BoardTest.h"
#include "support/GameTest.h"

namespace {

using namespace CameraManagement;

class CameraTest : public BoardTest {
protected:
    // Types are registered before the start, since the scene text names them.
    void SetUp() override {
        RegisterCameraTypes(Types());
        Start(R"(
service: { type: CameraService }
view:
  type: CameraPosition
  Positions:
    - { AspectRatio: 1, Position: [0, 0, 2] }
    - { AspectRatio: 1.5, Position: [0, 0, 10], Rotation: [0, 90, 0] }
    - { AspectRatio: 1.75, Position: [10, 0, 0], Rotation: [0, 90, 0] }
fly: { type: CameraTransitionNode, Service: service, Position: view, Transition: Fly }
arrived: { type: ProbeNode }
scene:
  type: Template
  Transform: { Position: [0, 0, -10] }
  CameraController: { Service: service, CameraTransform: ^lens, EnableCameraShake: true, RotationTime: 0.6, MovementCompleted: { Value: arrived } }
  children: { lens: {} }
)");
        Rig = Find<CameraController>("scene");
    }

    Vec3 Position() const { return Rig->GetTransform().Position(); }

    Handle<CameraController> Rig;
};

TEST_F(CameraTest, AViewpointIsBlendedBetweenItsNeighbouringKeys) {
    const auto view = Assets::Get<CameraPosition>("view");
    // Aspects outside the keys take the nearest one, as 0.5 and 3 do. Between keys the blend is
    // linear: 1.25 lies halfway from 1 to 1.5, so z is halfway from 2 to 10, which is 6.
    for (const auto& [aspect, position] :
         {std::pair(0.5f, Vec3(0, 0, 2)), {1.25f, {0, 0, 6}}, {1.625f, {5, 0, 5}}, {3, {10, 0, 0}}})
        EXPECT_EQ(view->SampleAlignedPositionRotation(aspect).Position, position) << aspect;
    EXPECT_NEAR(Math::EulerAngles(view->SampleAlignedPositionRotation(1.25f).Rotation).y, 45, 0.01f);
}

TEST_F(CameraTest, AFlightSwingsAboutTheOriginAndEndsWithItsLongerPart) {
    On("fly");
    Advance(0.1);
    // The flight runs from (0, 0, -10) to (10, 0, 0). A straight path would come within about 7.07
    // of the origin, so a steady distance of 10 shows an arc.
    EXPECT_NEAR(glm::length(Position()), 10, 0.01f);
    Advance(0.3);
    EXPECT_LT(glm::distance(Position(), Vec3(10, 0, 0)), 0.01f);
    // After 0.4 s the rig is in place but still turning, as the rotation takes 0.6 s. Completion
    // is reported only once both are done.
    EXPECT_EQ(Trace(), "");
    Advance(0.3);
    EXPECT_EQ(Trace(), "arrived+ arrived-");

    // With both durations at zero the pose is applied within the call, so no step is needed before
    // reading it.
    Rig->MoveTime = Rig->RotationTime = 0;
    Rig->AnimateTo(Pose{{1, 2, 3}});
    EXPECT_EQ(Position(), Vec3(1, 2, 3));
}

TEST_F(CameraTest, AShakeWearsOff) {
    const Handle<Transform> lens = Rig->CameraTransform;
    Assets::Get<CameraService>("service")->Shake(5);
    Step();
    EXPECT_NE(lens->LocalPosition(), Vec3(0));
    Step(51);
    // The comparison is exact: the lens has to be put back at zero, not just fade close to it.
    EXPECT_EQ(lens->LocalPosition(), Vec3(0));
}

using CameraScreenshotTest = GameTest;

TEST_F(CameraScreenshotTest, ThePictureGoesIntoANewFolder) {
    StartScene("test-scene: { type: Template, Camera: {}, CameraScreenshot: { Width: 32, Height: 16 } }");
    Find<CameraScreenshot>("test-scene")->TakeHiResShot();
    const std::filesystem::path file = CameraScreenshot::ScreenShotName(32, 16);
    EXPECT_EQ(file.parent_path(), StateDir.Path() / "screenshots");
    EXPECT_TRUE(std::filesystem::exists(file));
    // The picture is taken through a texture, which must not stay on the main camera, or it would
    // go on drawing there instead of on the screen.
    EXPECT_FALSE(Engine::Camera::Main()->TargetTexture);
}

} // namespace
