/*
 * Checks two effects by looking at rendered pictures: the outline around members of a render
 * group, and a camera's picture shown on a canvas image. Scene colours are chosen so that only the
 * effect under test has much green, which makes counting green pixels enough. Both tests also
 * switch parts off to see that they give back what they attached to a camera.
 */
#include "battle/outline/RenderGroup.h"
#include "battle/preview/RtCapture.h"
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "support/DebugActions.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

struct OutlineAndCapture : GameTest {
    int CountBright(const std::string& name) {
        const Bitmap picture = Screenshot(name);
        // The dark red ball and the black background have no green, so neither is counted with the
        // outline.
        return static_cast<int>(std::ranges::count_if(picture.Pixels, [](Color32 pixel) { return pixel.g > 100; }));
    }
};

TEST_F(OutlineAndCapture, MembersOfTheGroupGetALineForAsLongAsTheyAreMembers) {
    StartScene(R"(
test-scene:
  type: Template
  children:
    camera: { Transform: { Position: [0, 0, -6] }, Camera: { Background: "#000" }, CameraEnableDepthNormal: {} }
    ball: { MeshRenderer: { Mesh: sphere, Color: "#800000" }, PartOfRenderGroup: { Group: battle/outline/group } }
    canvas: { RectTransform: {}, Canvas: {}, children: { outline: { use: battle/outline/overlay } } }
)");
    Step();
    const int line = CountBright("outline");
    // The two bounds ask for a line that is there but stays thin, with some room for differences
    // in rendering.
    EXPECT_GT(line, 300);
    EXPECT_LT(line, 5000);

    Find<Outline::PartOfRenderGroup>("ball")->SetEnabled(false);
    Step();
    EXPECT_EQ(CountBright("outline-gone"), 0);

    FindObject("outline")->SetActive(false);
    // Disabling the overlay must also take its commands off the camera, which stays active.
    EXPECT_TRUE(Find<Camera>("camera")->CommandBuffers(CameraEvent::AfterEverything).empty());
}

TEST_F(OutlineAndCapture, APreviewsPictureReachesAnImageThroughTheBoardAndItsTextureIsReused) {
    // The controller hands the studio camera's texture to the capture node, which passes it to the
    // receiver that the image reads. The studio's green background then shows on the canvas.
    StartScene(R"(
capture: { type: RtCaptureNode, Value: picture }
picture: { type: TextureReceiverNode }
test-scene:
  type: Template
  children:
    studio: { Camera: { Background: "#0f0" }, RtCaptureController: { Camera: ^, Node: capture } }
    canvas:
      RectTransform: {}
      Canvas: {}
      children: { frame: { RectTransform: { Size: 200 }, RawImage: {}, RawImageController: { Receiver: picture } } }
)");
    Step();
    EXPECT_GT(CountBright("capture"), 1000);

    // Kept across the switching off and on below, to tell whether the camera gets the same texture
    // back or a new one.
    const auto texture = Find<Camera>("studio")->TargetTexture;
    RunDebugAction("Test/RT/R8");
    // The format changes in place, on the texture already in use.
    EXPECT_EQ(texture->Format(), RenderTextureFormat::R8);
    FindObject("studio")->SetActive(false);
    EXPECT_FALSE(Find<Camera>("studio")->TargetTexture);
    RunDebugAction("Test/RT/ARGB32");
    EXPECT_EQ(texture->Format(), RenderTextureFormat::R8) << "a disabled capture has no texture to change";
    FindObject("studio")->SetActive(true);
    EXPECT_TRUE(Find<Camera>("studio")->TargetTexture == texture);
}

} // namespace
