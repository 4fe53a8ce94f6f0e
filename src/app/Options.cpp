/*
 * Declares the command line with CLI11 and parses it straight into an Options value. Defaults are
 * set first, so an option that is left out keeps its default. Help, version and mistakes all leave
 * the parser as exceptions, which one catch turns into printed text and an exit code.
 */
#include "app/Options.h"

#include "base/Log.h"
#include "base/Quote.h"
#include "base/Strings.h"
#include "engine/os/Folders.h"
#include "engine/os/Platform.h"
#include "engine/text/Localization.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <limits>
#include <sstream>

namespace App {
namespace {

Vec2Int ParseSize(const std::string& text) {
    const auto sides = Strings::Split(text, 'x');
    // Text that is no number becomes 0, which the range below refuses. A lone "540" would pass as
    // both front and back, so the number of sides is checked as well.
    const Vec2Int size(Strings::Parse<int>(sides.front()).value_or(0), Strings::Parse<int>(sides.back()).value_or(0));
    // Thrown while the parser runs its callbacks, this is caught in ParseOptions like the parser's
    // own errors.
    if (sides.size() != 2 || std::min(size.x, size.y) < 64 || std::max(size.x, size.y) > 8192)
        throw CLI::ValidationError("--size", "expected WxH with sides from 64 to 8192, as in 540x960");
    return size;
}

/// Empty when the folder holds the game's data.
std::string CheckDataDir(std::string& folder) {
    // The text returned is the parser's error message. Only a folder given with --data comes
    // through here, not the default one.
    if (!std::filesystem::is_directory(folder))
        return "there is no folder " + Quote(folder);
    if (!std::filesystem::exists(std::filesystem::path(folder) / "scene.yaml"))
        return Quote(folder) + " holds no scene.yaml, so it is not the game's data";
    return "";
}

std::vector<std::string> LocaleCodes() {
    std::vector<std::string> codes;
    for (const Engine::Locale& locale : Engine::Localization::Locales())
        codes.emplace_back(locale.Code);
    return codes;
}

} // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    Options options;
    Engine::Settings& settings = options.Settings;
    settings.DataDir = Engine::DefaultDataDir();
    settings.Title = "Tarnwick";
    settings.StateDir = Engine::DefaultStateDir("tarnwick");

    CLI::App parser("Tarnwick, a real-time card and unit battler for two.", "tarnwick");
    parser.set_version_flag("--version", "Tarnwick " + Engine::Platform::Version());
    parser.add_flag("--headless", settings.Headless, "Draw offscreen and play no sound");
    // Left out, Frames stays empty, and the comparison in Game::Run then never ends the loop.
    parser.add_option("--frames", options.Frames, "Exit after N frames")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->option_text("N");
    parser.add_option("--screenshot", options.Screenshot, "Save the last frame as a PNG")->option_text("FILE");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { settings.WindowSize = ParseSize(text); }, "Size of the window")
        ->option_text("WxH");
    parser.add_option("--locale", settings.Locale, "Language: " + Strings::Join(LocaleCodes(), " or "))
        ->check(CLI::IsMember(LocaleCodes()))
        ->option_text("CODE");
    parser.add_option("--data", settings.DataDir, "The game's data")
        ->check(CLI::Validator(&CheckDataDir, ""))
        ->option_text("DIR");
    parser.add_option("--state-dir", settings.StateDir, "Where preferences and progress are kept")->option_text("DIR");
    parser.add_option("--auth-url", options.AuthUrl, "Log in there, not at the built-in server")->option_text("URL");
    parser.add_flag("--check-data", options.CheckData, "Load all data, report every mistake and exit");
    parser.add_option("link", settings.DeepLink, "A deep link, as in tarnwick://app?screen=shop");

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::ostringstream out, mistake;
        // Help and version text lands in the first stream with code 0, a mistake in the second
        // with another code.
        const int code = parser.exit(error, out, mistake);
        std::fputs(out.str().c_str(), stdout);
        // A mistake quotes what was given, so it goes out through the log, which keeps it printable.
        if (std::string said = mistake.str(); !said.empty())
            Log::Write(LogLevel::Info, said.ends_with('\n') ? said.substr(0, said.size() - 1) : said);
        // The library's various codes for mistakes become 2, apart from the 1 that main returns
        // for an exception.
        return code == 0 ? 0 : 2;
    }
    return options;
}

} // namespace App
