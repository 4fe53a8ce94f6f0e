#include "engine/os/Folders.h"

#include <cstdlib>

namespace Engine {

namespace fs = std::filesystem;

fs::path DefaultDataDir() {
    for (fs::path folder = fs::read_symlink("/proc/self/exe"); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::exists(folder / "data/scene.yaml"))
            return folder / "data";
    }
    return "data";
}

fs::path DefaultStateDir(std::string_view application) {
    // A relative one is to be ignored, as if it were not set.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / application;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / application;
}

} // namespace Engine
