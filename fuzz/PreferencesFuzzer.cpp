// Opens any bytes as the preferences file. One that does not parse is set aside; what is read must be saved in a form
// that opens again with the same values.

#include "base/Log.h"
#include "engine/os/Preferences.h"

#include <cstdlib>
#include <fstream>
#include <tuple>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace Preferences = Engine::Preferences;

/// A folder of this process's own, removed at its end.
struct Folder {
    Folder() { fs::create_directories(Path); }
    ~Folder() { fs::remove_all(Path); }
    const fs::path Path = fs::temp_directory_path() / ("preferences-fuzzer-" + std::to_string(getpid()));
};

/// Keys that the game reads, each as the game reads it, and short ones that the fuzzer finds easily.
auto ReadKeys() {
    using namespace Preferences;
    return std::tuple{GetString("DeviceUid"),
                      GetString("StandIn/User"),
                      GetInt("Pacing_SesssionNumber", -1),
                      GetInt("MusicEnabled", -1),
                      GetFloat("a", -1),
                      GetString("b", "-"),
                      HasKey("Pacing_SesssionNumber"),
                      HasKey("a"),
                      HasKey("b")};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folder folder;
    static const bool quiet = (Log::SetEchoLevel(LogLevel::Exception), true);
    (void)quiet;
    const fs::path file = folder.Path / "preferences.json";
    for (const fs::directory_entry& left : fs::directory_iterator(folder.Path))
        fs::remove(left.path()); // what an earlier input set aside
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    Preferences::Open(file);
    const auto read = ReadKeys();
    Preferences::SetString("Fuzzer/Written", "yes");
    Preferences::Save();
    Preferences::Open(file);
    if (ReadKeys() != read || Preferences::GetString("Fuzzer/Written") != "yes")
        std::abort();
    return 0;
}
