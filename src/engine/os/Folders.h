#pragma once

#include <filesystem>

namespace Engine {

/// The `data` folder of the tree that the running program was built in.
std::filesystem::path DefaultDataDir();

/// Where the user's preferences and progress are kept.
std::filesystem::path DefaultStateDir();

} // namespace Engine
