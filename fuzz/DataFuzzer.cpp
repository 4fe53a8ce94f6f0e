// Loads any text as a data file of the engine's own types, with every check. It may be refused with mistakes, which
// name a place in it; nothing else may go wrong.

#include "base/Log.h"
#include "engine/Runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Log::SetEchoLevel(LogLevel::Exception), true);
    (void)quiet;
    Engine::Runtime runtime({.DataDir = "no-such-folder", .Headless = true});
    runtime.Load({{"fuzz/data.yaml", std::string(reinterpret_cast<const char*>(data), size)}}, true);
    return 0;
}
