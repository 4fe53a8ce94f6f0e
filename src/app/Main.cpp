/*
 * Turns the command line into a data check or a game run, and the outcome into the exit code.
 */
#include "app/Game.h"
#include "base/Log.h"

int main(int argc, char** argv) try {
    const auto parsed = App::ParseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed))
        return *exitCode;

    const auto& options = std::get<App::Options>(parsed);
    App::Game game(options);
    if (options.CheckData) {
        game.CheckData();
    } else {
        game.Start();
        game.Run();
    }
    return 0;
} catch (const std::exception& error) {
    // The game is already destroyed here.
    Log::Error("{}", error.what());
    return 1;
}
