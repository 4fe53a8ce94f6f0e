#pragma once

#include "base/Clock.h"
#include "base/Geometry.h"

#include <filesystem>
#include <string>

namespace Engine {

/// How this run was started.
struct Settings {
    /// The window's title.
    std::string Title;
    std::filesystem::path DataDir;
    std::filesystem::path StateDir;

    /// Draws offscreen, and plays no sound.
    bool Headless = false;
    /// Zero lets the window choose.
    Vec2Int WindowSize{0};
    /// Empty keeps the player's choice.
    std::string Locale;
    std::string DeepLink;
    /// The program that is given each link to open, as the desktop's opener is. Empty takes the system's own way.
    std::string LinkOpener;

    const Clock* TimeSource = &Clock::System();
};

namespace Application {

const Settings& GetSettings();
void Configure(Settings settings);

/// Ends the run after this frame.
void Quit();
bool IsQuitting();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Paused means out of the player's sight. Components hear of a change through `OnApplicationPause`.
bool IsPaused();
void SetPaused(bool paused);

} // namespace Application
} // namespace Engine
