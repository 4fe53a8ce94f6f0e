#include "Figures.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int Runs = 5;

/// Starts the real game as a new player, asks it to quit once it has logged in, and waits for its end. The game
/// finishes its frame first, so the time includes drawing the menu, and the shutdown as well.
double SecondsToMenu(const fs::path& game, const fs::path& state) {
    int log[2];
    if (pipe(log) != 0)
        throw std::runtime_error("No pipe");
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("No process");
    if (child == 0) {
        dup2(log[1], STDERR_FILENO);
        execl(game.c_str(), game.c_str(), "--headless", "--frames", "600", "--state-dir", state.c_str(), nullptr);
        _exit(1);
    }
    close(log[1]);

    bool reachedMenu = false;
    FILE* lines = fdopen(log[0], "r");
    for (char line[512]; fgets(line, sizeof line, lines);)
        if (!reachedMenu && std::string_view(line).starts_with("[Login] Success"))
            reachedMenu = kill(child, SIGTERM) == 0;
    fclose(lines);
    waitpid(child, nullptr, 0);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    fs::remove_all(state);
    if (!reachedMenu)
        throw std::runtime_error("The game did not reach its menu");
    return elapsed.count();
}

} // namespace

int main() {
    const fs::path game = fs::read_symlink("/proc/self/exe").replace_filename("tarnwick");
    std::vector<double> seconds;
    for (int run = 0; run < Runs; ++run) {
        std::string state = fs::temp_directory_path() / "tarnwick-XXXXXX";
        if (!mkdtemp(state.data()))
            throw std::runtime_error("No folder for the game's state");
        seconds.push_back(SecondsToMenu(game, state));
    }
    PrintFigure("startup_seconds", std::ranges::min(seconds));
}
