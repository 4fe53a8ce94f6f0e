#pragma once

#include "engine/assets/DataLoader.h"
#include "engine/os/Application.h"

#include <optional>
#include <variant>

namespace App {

/// What the command line asks for.
struct Options {
    Engine::Settings Settings;
    std::optional<int> Frames;
    std::filesystem::path Screenshot;
    bool CheckData = false;
    /// Empty starts the stand-in server in this process.
    std::string AuthUrl;

    /// Not on the command line: tests add files to the data, and open a scene of their own.
    List<DataFile> ExtraData;
    std::string Scene = "scene";
};

/// The options, or the exit code when there is nothing to run (--help, a mistake).
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

} // namespace App
