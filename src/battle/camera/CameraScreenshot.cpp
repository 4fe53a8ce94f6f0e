/*
 * Renders the main camera once more into an off-screen target of the configured size, reads the
 * pixels back and saves them as a PNG. The file name is built from the size and the local time to
 * the second, so two shots of equal size within one second share a path.
 */
#include "battle/camera/CameraScreenshot.h"

#include "engine/os/Application.h"
#include "engine/os/Files.h"
#include "engine/os/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

#include <fmt/chrono.h>

namespace CameraManagement {

using namespace Engine;

void CameraScreenshot::Describe(TypeBuilder<CameraScreenshot>& type) {
    type.Field("Width", &CameraScreenshot::Width).AtMost(4096);
    type.Field("Height", &CameraScreenshot::Height).AtMost(4096);
    type.Method("TakeHiResShot", &CameraScreenshot::TakeHiResShot);
}

std::filesystem::path CameraScreenshot::ScreenShotName(int width, int height) {
    const auto now = static_cast<std::time_t>(Time::UnixNow());
    // gmtime does no zone conversion, so the offset goes in first: 12:00 UTC with an offset of
    // 7200 seconds comes out as 14:00.
    const std::tm local = fmt::gmtime(now + Platform::UtcOffsetSeconds(now));
    return Application::GetSettings().StateDir / "screenshots" /
           fmt::format("screen_{0}x{1}_{2:%Y-%m-%d_%H-%M-%S}.png", width, height, local);
}

void CameraScreenshot::TakeHiResShot() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        Log::Warning(*this, "No main camera on scene");
        return;
    }
    const Handle<RenderTexture> target = RenderTexture::Create({.Size = {Width, Height}, .DepthBits = 24});
    camera->TargetTexture = target;
    camera->Render();
    // Detached before the target is destroyed below, so that the camera is not left pointing at
    // it.
    camera->TargetTexture = nullptr;
    const Bitmap pixels = target->ReadPixels();
    Destroy(target);

    const std::filesystem::path file = ScreenShotName(Width, Height);
    Files::WriteAtomically(file, pixels.EncodePng());
    Log::Info("Took screenshot to: {}", file.string());
}

} // namespace CameraManagement
