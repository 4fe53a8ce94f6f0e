#include "base/Log.h"
#include "engine/os/Folders.h"
#include "standin/server/Server.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <iostream>
#include <thread>

namespace {

// A signal may be handled on any thread, and on two at once when it is sent to the program and to its process group, as
// `timeout` does: a lock-free atomic is safe in a handler and between threads alike.
std::atomic<bool> isInterrupted = false;
static_assert(std::atomic<bool>::is_always_lock_free);

} // namespace

int main(int argc, char** argv) try {
    Standin::Server::Settings settings{.DataDir = Engine::DefaultDataDir(),
                                       .StateDir = Engine::DefaultStateDir("tarnwick")};
    CLI::App parser("Tarnwick's local server. It prints the URL to give to tarnwick --auth-url.", "tarnwick-standin");
    parser.add_option("--data", settings.DataDir, "The game's data")->check(CLI::ExistingDirectory)->option_text("DIR");
    parser.add_option("--state-dir", settings.StateDir, "Where profiles are kept")->option_text("DIR");
    parser.add_option("--port", settings.AuthPort, "The port of the URL, instead of a free one")
        ->check(CLI::Range(1, 65535))
        ->option_text("N");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error) == 0 ? 0 : 2;
    }

    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { isInterrupted = true; });
    Standin::Server server(settings);
    std::cout << server.AuthUrl() << std::endl;
    while (!isInterrupted) {
        server.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return 0;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
}
