#pragma once

#include "engine/Core.h"

#include <filesystem>

namespace CameraManagement {

/// Saves what the main camera sees, without the UI, as a PNG file in the state folder.
class CameraScreenshot final : public Component {
public:
    static void Describe(TypeBuilder<CameraScreenshot>& type);

    static std::filesystem::path ScreenShotName(int width, int height);

    /// The command "Take screenshot".
    void TakeHiResShot();

    int Width = 512;
    int Height = 512;
};

} // namespace CameraManagement
