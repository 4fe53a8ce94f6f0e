#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// The `data` folder of the tree that the running program was built in.
std::filesystem::path DefaultDataDir();

/// Where the user's preferences and progress are kept, in a folder named after the application.
std::filesystem::path DefaultStateDir(std::string_view application);

} // namespace Engine
