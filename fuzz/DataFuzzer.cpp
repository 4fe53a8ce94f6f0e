// Loads any text as one data file of the game, with every check. It may be refused with mistakes, which name a place
// in it; nothing else may go wrong.

#include "app/GameTypes.h"
#include "base/Log.h"
#include "engine/Runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Log::SetEchoLevel(LogLevel::Exception), true);
    (void)quiet;
    Engine::Runtime runtime({.DataDir = "no-such-folder", .Headless = true});
    App::RegisterGameTypes(runtime.Types());
    runtime.Load({{"fuzz/data.yaml", std::string(reinterpret_cast<const char*>(data), size)}}, true);
    return 0;
}
