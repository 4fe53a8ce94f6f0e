#include "base/Format.h"
#include "base/Quote.h"
#include "base/Strings.h"
#include "engine/assets/DataNode.h"
#include "engine/os/Folders.h"
#include "engine/render/Bitmap.h"
#include "support/Sanitizers.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// A PNG file of a black-and-white picture, all black, of that many pixels square: a few hundred kilobytes that
/// decode to four bytes a pixel. Its pixels are one run of zeros, which deflate writes as copies of 258 bytes.
std::string VastPng(std::uint32_t side) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    const auto number = [](std::string& out, std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out += static_cast<char>(value >> shift & 0xff);
    };
    const auto chunk = [&](std::string_view type, const std::string& body) {
        number(png, static_cast<std::uint32_t>(body.size()));
        const std::string typed = std::string(type) + body;
        std::uint32_t crc = 0xffffffff;
        for (const char c : typed) {
            crc ^= static_cast<std::uint8_t>(c);
            for (int bit = 0; bit < 8; ++bit)
                crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
        }
        png += typed;
        number(png, ~crc);
    };
    std::string header;
    number(header, side);
    number(header, side);
    chunk("IHDR", header + std::string("\x01\0\0\0\0", 5)); // one bit a pixel, grey

    // A block of the fixed codes: one literal zero, then copies of the 258 bytes before, then literal zeros.
    const std::uint64_t zeros = std::uint64_t(side) * (1 + (side + 7) / 8);
    std::string deflated("\x78\x01", 2);
    std::uint32_t bits = 0;
    int count = 0;
    const auto put = [&](std::uint32_t code, int length) { // a Huffman code, its first bit first
        for (int i = length - 1; i >= 0; --i) {
            bits |= (code >> i & 1) << count;
            if (++count == 8)
                deflated += static_cast<char>(bits), bits = 0, count = 0;
        }
    };
    put(1, 1), put(0b10, 2); // the last block, of fixed codes (its type is written low bit first)
    put(0x30, 8);
    for (std::uint64_t copies = (zeros - 1) / 258; copies > 0; --copies)
        put(0xc5, 8), put(0, 5); // length 258, distance 1
    for (std::uint64_t left = (zeros - 1) % 258; left > 0; --left)
        put(0x30, 8);
    put(0, 7); // the end of the block
    if (count > 0)
        deflated += static_cast<char>(bits);
    number(deflated, static_cast<std::uint32_t>(zeros % 65521) << 16 | 1); // the checksum of as many zeros
    chunk("IDAT", deflated);
    chunk("IEND", "");
    return png;
}

bool Eventually(const std::function<bool()>& condition) {
    for (const auto deadline = std::chrono::steady_clock::now() + 120s; !condition(); std::this_thread::sleep_for(5ms))
        if (std::chrono::steady_clock::now() > deadline)
            return false;
    return true;
}

/// Runs the game's executable without a display, in a folder of its own.
class ProcessTest : public testing::Test {
protected:
    ~ProcessTest() override {
        if (_child > 0 && kill(_child, SIGKILL) == 0)
            waitpid(_child, nullptr, 0);
    }

    /// The environment is a list of assignments, as in a shell; the wrapper a command that runs the game.
    void Launch(const std::string& arguments, const std::string& environment = "", const std::string& wrapper = "",
                const std::string& program = "tarnwick") {
        _child = Spawn(program, arguments, environment, wrapper, "output");
    }

    /// Runs a program beside the one that `Launch` started, with no display, and gives its exit code and output.
    std::pair<int, std::string> Run(const std::string& program, const std::string& arguments) {
        const pid_t child = Spawn(program, arguments, "", "", "output-run");
        return {ExitCode(child), ReadFile(Folder.Path() / "output-run")};
    }

    /// -1 when it was killed, or does not end.
    int ExitCode() { return ExitCode(std::exchange(_child, 0)); }

    void Kill() {
        kill(_child, SIGKILL);
        EXPECT_EQ(ExitCode(), -1);
    }

    /// Sends the signal once the game has a handler for it.
    void Signal(int number) {
        ASSERT_TRUE(Eventually([&] {
            const std::string status = ReadFile("/proc/" + std::to_string(_child) + "/status");
            const auto caught = std::stoull(status.substr(status.find("SigCgt:") + 7), nullptr, 16);
            return status.starts_with("Name:\ttarnwick") && (caught >> (number - 1) & 1) != 0;
        }));
        kill(_child, number);
    }

    std::string Output() const { return ReadFile(Folder.Path() / "output"); }

    TempDir Folder;

private:
    pid_t Spawn(const std::string& program, const std::string& arguments, const std::string& environment,
                const std::string& wrapper, const std::string& output) const {
        const std::string command = "cd \"$1\" && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && "
                                    "XDG_RUNTIME_DIR=\"$1\" " +
                                    environment + " exec " + wrapper + " \"$0\" --state-dir state " + arguments + " >" +
                                    output + " 2>&1";
        const std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
        // The shell empties the output only once it runs, and until then a look would find the last program's.
        std::filesystem::remove(Folder.Path() / output);
        const char* argv[] = {"sh", "-c", command.c_str(), path.c_str(), Folder.Path().c_str(), nullptr};
        pid_t child = 0;
        EXPECT_EQ(posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
        return child;
    }

    int ExitCode(pid_t child) {
        int status = 0;
        PeakMegabytes = 0;
        if (!Eventually([&] { return NotePeak(child), waitpid(child, &status, WNOHANG) == child; })) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// The high-water mark of the program's own memory, which it keeps from its start, so that a look while it runs
    /// finds the most that it has held by then. (What the system counts for a child once it ends starts from this
    /// process's own, since the child is spawned sharing its memory.)
    void NotePeak(pid_t child) {
        const std::string status = ReadFile("/proc/" + std::to_string(child) + "/status");
        if (const auto at = status.find("VmHWM:"); at != std::string::npos)
            PeakMegabytes = std::max(PeakMegabytes, std::stol(status.substr(at + 6)) >> 10);
    }

    pid_t _child = 0;

protected:
    /// The most memory that the last program that ended held at once.
    long PeakMegabytes = 0;
};

} // namespace

TEST_F(ProcessTest, OptionsGiveTheirOutputAndExitCode) {
    std::filesystem::create_directory(Folder.Path() / "broken");
    std::filesystem::copy(Engine::DefaultDataDir() / "standin", Folder.Path() / "broken/standin");
    std::ofstream(Folder.Path() / "broken/scene.yaml") << "scene:\n  type: Template\n  Wobbler: {}\n";
    const struct {
        const char* Arguments;
        int Code;
        const char* Says;
        const char* Environment = "";
    } cases[] = {
        {"--help", 0, "--screenshot"},
        {"--version", 0, "Tarnwick"},
        {"--wobble", 2, "--wobble"},
        {"--size 3x", 2, "WxH"},
        {"--frames 0", 2, "range 1 to"},
        {"--frames many", 2, "range 1 to"},
        {"--check-data", 0, ""},
        {"--check-data --data broken", 1, "scene.yaml:3"},
        {"--check-data --data broken/standin", 2, "standin' holds no scene.yaml"},
        {"--data nowhere", 2, "no folder 'nowhere'"},
        {"--headless --data broken", 1, "Wobbler"},
        {"--frames 1", 1, "--headless"},
        // The graphics library finds no driver at all.
        {"--headless --frames 1", 1, "install libegl-mesa0", "__EGL_VENDOR_LIBRARY_FILENAMES=/nowhere.json"},
        // A window, but no sound card.
        {"--frames 30", 0, "Warning: [Audio] No sound card was found; the game runs silent\n",
         "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none"},
        {"--headless --frames 1 --screenshot no/such/folder.png", 1, "folder.png"},
    };
    for (const auto& [arguments, code, says, environment] : cases) {
        Launch(arguments, environment);
        EXPECT_EQ(ExitCode(), code) << arguments << "\n" << Output();
        EXPECT_THAT(Output(), HasSubstr(says)) << arguments;
    }
}

TEST_F(ProcessTest, TheGameStartsOnlyOnDataThatTheCheckPasses) {
    std::string ladder = "$t0: xxxxxxxxxxxxxxxx\n";
    for (int k = 1; k <= 8; ++k)
        ladder +=
            Format("$t{0}: \"${{t{1}}}${{t{1}}}${{t{1}}}${{t{1}}}${{t{1}}}${{t{1}}}${{t{1}}}${{t{1}}}\"\n", k, k - 1);
    ladder += "ladder: { type: Template, children: { \"${t8}\": {} } }\n$ink:";
    // A mode of two thousand rounds, each like the first, and two hundred modes like it.
    std::string likeness = "  - like: 0\n    rounds:\n      - {max_basic_units_on_field: 3, build_phase_time: 30, "
                           "pre_battle_time: 1, max_battle_time: 60, post_battle_time: 1, post_round_time: 2, "
                           "max_leaders_on_field: 1, can_place_leader: true, supers_enabled: true}\n";
    for (int i = 0; i < 2000; ++i)
        likeness += "      - {like: 0}\n";
    for (int i = 0; i < 200; ++i)
        likeness += "  - {like: 2}\n";
    likeness += "  - like: 1\n    type: FANTASY_DUEL";
    // The title's farm places the first of 18 meshes that place each other in a circle.
    std::string circle;
    for (int i = 0; i < 18; ++i)
        circle += Format("m{}: {{ type: Mesh, Parts: {{ Mesh: m{} }} }}\n", i, (i + 1) % 18);
    const std::string longName = std::string(1000000, 'n') + "\xff\xfe";
    // A line of numbers that nothing uses: five million, and three million, which is short enough to be read.
    const auto numbers = [](int count, const char* next) {
        std::string line = "$unused: [";
        for (int i = 0; i < count; ++i)
            line += "1,";
        return line + "1]\n" + next;
    };
    const struct {
        const char* File;
        const char* From;
        std::string To;
        std::string Says;
    } cases[] = {
        {"title/backdrop.yaml", "Scatter: 16,", "Scatter: 2000000000,",
         "title/backdrop.yaml:12: 'Scatter' may be at most 1000, not 2000000000"},
        {"standin/units.yml", "rate: 0.8,", "rate: 0,", "standin/units.yml:9: BUD needs hit points and a rate"},
        {"standin/units.yml", "tier_strength: [1, 1.1, 1.4, 2]", "tier_strength: [1, 0, 1.4, 2]",
         "standin/units.yml:6: tier_strength needs a factor above 0 for each of the four tiers"},
        {"standin/challenges.yml", "n_challenges_at_a_time: 3", "n_challenges_at_a_time: 2000000000",
         "standin/challenges.yml:21: 'n_challenges_at_a_time' may be from 1 to 30, not 2000000000"},
        {"standin/modes.yml", "rounds_to_win: 3", "rounds_to_win: 2000000000",
         "standin/modes.yml:8: 'rounds_to_win' may be from 1 to 9, not 2000000000"},
        {"standin/modes.yml", "build_phase_time: 30", "build_phase_time: -30",
         "standin/modes.yml:10: 'build_phase_time' may be from 1 to 3600, not -30"},
        {"standin/rewards.yml", "min_duplicates: 2, max_duplicates: 4", "min_duplicates: 9, max_duplicates: 4",
         "standin/rewards.yml:34: 'min_duplicates' may not be above 'max_duplicates'"},
        // Nine lines that stand for a text of 268 MB.
        {"theme.yaml", "$ink:", ladder,
         "theme.yaml:10: the constants, uses, patterns, groups and copies of the data make more than 256 MB here, "
         "which is all that one load may make"},
        {"standin/modes.yml", "  - like: 1\n    type: FANTASY_DUEL", likeness,
         "standin/modes.yml:1107: the constants, uses, patterns, groups and copies of the data make more than 256 MB "
         "here, which is all that one load may make"},
        {"theme.yaml", "$ink:", numbers(5000000, "$ink:"),
         "theme.yaml:1: the data files come to more than 8 MB with this one, which is all that one load may read"},
        {"theme.yaml", "$ink:", numbers(3000000, "$ink:"),
         "theme.yaml:2: the data read by here comes to more than 256 MB, which is all that one load may take"},
        // A picture counts as the data's own files do, and is measured before it is decoded: this one is 200 kB, and
        // 16000 pixels square.
        {"icons/vast.png", "", VastPng(16000), "icons/vast.png:1: The picture has no size, or is too large"},
        // A picture counts as the data's own files do.
        {"help/art/upgrades.svg", "<svg", "<!--" + std::string(20 << 20, 'x') + "--><svg",
         "help/art/upgrades.svg:1: the data files come to more than 8 MB with this one, which is all that one load "
         "may read"},
        {"standin/units.yml", "tier_strength:", numbers(3000000, "tier_strength:"),
         "standin/units.yml:6: the data read by here comes to more than 256 MB, which is all that one load may take"},
        {"title/backdrop.yaml", "farm:\n  type: Mesh\n  Parts:\n",
         circle + "farm:\n  type: Mesh\n  Parts:\n    - { Mesh: m0 }\n",
         "title/backdrop.yaml:16: The meshes 'title/m0', 'title/m1', 'title/m2', 'title/m3', 'title/m4', 'title/m5', "
         "'title/m6', 'title/m7', 10 more contain each other [title/m0]"},
        // A mistake quotes a short piece of a long name, as valid text.
        {"title/backdrop.yaml", "Mesh: scenery/bush,", "Mesh: \"" + longName + "\",",
         "title/backdrop.yaml:20: nothing is called '" + std::string(MostQuoted, 'n') + "…'"},
    };
    for (const auto& [file, from, to, says] : cases) {
        const std::filesystem::path data = Folder.Path() / "data";
        std::filesystem::remove_all(data);
        std::filesystem::copy(Engine::DefaultDataDir(), data, std::filesystem::copy_options::recursive);
        std::string text = ReadFile(data / file);
        ASSERT_NE(text.find(from), std::string::npos) << file;
        std::ofstream(data / file) << text.replace(text.find(from), std::string_view(from).size(), to);

        // Whatever the data, it is refused within a bound of time and memory, as it is checked and as the game starts.
        const auto within = [&](const std::string& arguments) {
            const auto start = std::chrono::steady_clock::now();
            Launch(arguments);
            const int code = ExitCode();
            EXPECT_LT(std::chrono::steady_clock::now() - start, 10s * UnderSanitizers) << file;
            EXPECT_LT(PeakMegabytes, 500 * UnderSanitizers) << file;
            return code;
        };
        EXPECT_EQ(within("--check-data --data data"), 1) << file;
        EXPECT_THAT(Output(), HasSubstr(says)) << file;
        EXPECT_LT(Output().size(), 1000u) << file;
        EXPECT_EQ(within("--headless --frames 1 --data data"), 1) << file;
        EXPECT_EQ(Output(), Format("Error: {}\n", says)) << file;
    }
}

// A folder five thousand deep, past what the path of one call may name, is refused without being looked into: each
// folder that a listing opens holds some memory until the listing is done. Its line shows the end of its path.
TEST_F(ProcessTest, AFolderNestedPastTheBoundIsRefusedWithoutBeingLookedInto) {
    const std::filesystem::path data = Folder.Path() / "data";
    std::filesystem::copy(Engine::DefaultDataDir(), data, std::filesystem::copy_options::recursive);
    int folder = open(data.c_str(), O_DIRECTORY);
    for (int i = 0; i < 5000; ++i) {
        ASSERT_EQ(mkdirat(folder, "dddddddddd", 0700), 0);
        const int inner = openat(folder, "dddddddddd", O_DIRECTORY);
        close(std::exchange(folder, inner));
    }
    close(openat(folder, "p.yaml", O_CREAT | O_WRONLY, 0600));
    close(folder);

    std::string lastSeven; // of the 17 folders: what fits into the 80 characters of a path
    for (int i = 0; i < 7; ++i)
        lastSeven += "dddddddddd/";
    const std::string says = "…/" + lastSeven + ": this folder lies 17 deep, and data folders may nest at most 16 deep";
    for (const char* arguments : {"--check-data --data data", "--headless --frames 1 --data data"}) {
        const auto start = std::chrono::steady_clock::now();
        Launch(arguments);
        EXPECT_EQ(ExitCode(), 1) << arguments;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s * UnderSanitizers) << arguments;
        EXPECT_LT(PeakMegabytes, 500 * UnderSanitizers) << arguments;
        EXPECT_THAT(Output(), testing::StartsWith("Error: " + says + "\n")) << arguments;
        EXPECT_LT(Output().size(), 250u) << Output().substr(0, 300);
    }
}

// Of a thousand mistakes, the check and the start both tell the first twenty and count the rest.
TEST_F(ProcessTest, TheCheckAndTheStartTellTheSameFirstMistakes) {
    const std::filesystem::path data = Folder.Path() / "data";
    std::filesystem::copy(Engine::DefaultDataDir(), data, std::filesystem::copy_options::recursive);
    std::ofstream mistakes(data / "mistakes.yaml");
    mistakes << "a:\n  type: Template\n";
    for (int i = 0; i < 1000; ++i)
        mistakes << Format("  k{}: 1\n", i);
    mistakes.close();

    Launch("--check-data --data data");
    EXPECT_EQ(ExitCode(), 1);
    const std::string checked = Output();
    EXPECT_EQ(std::ranges::count(checked, '\n'), 22) << checked;
    EXPECT_THAT(checked, HasSubstr("Error: mistakes.yaml:23: and 980 more mistakes, the first of them here\n"
                                   "Error: Mistakes in data: 1000\n"));
    Launch("--headless --frames 1 --data data");
    EXPECT_EQ(ExitCode(), 1);
    EXPECT_EQ(Output(), checked);
}

TEST_F(ProcessTest, AStateFolderThatCannotBeMadeEndsTheGameAtOnce) {
    std::ofstream(Folder.Path() / "state") << "a file";
    Launch("--headless --frames 1");
    EXPECT_EQ(ExitCode(), 1);
    EXPECT_EQ(Output(),
              "Error: Progress cannot be kept in state: Not a directory. Name another folder with --state-dir.\n");
}

TEST_F(ProcessTest, AStateFileThatCannotBeReadEndsTheGameAtOnceAndStaysWhereItIs) {
    const std::filesystem::path state = Folder.Path() / "state", profile = state / "standin/0123abcd.yml";
    const auto pipe = [](const std::filesystem::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); };
    const auto folder = [](const std::filesystem::path& file) { std::filesystem::create_directory(file); };
    const struct {
        std::filesystem::path File;
        std::function<void(const std::filesystem::path&)> Make;
        const char* Says;
    } cases[] = {
        {state / "preferences.json", folder, "Is a directory"},
        {state / "preferences.json", pipe, "it is not a plain file"},
        {profile, folder, "Is a directory"},
        {profile, pipe, "it is not a plain file"},
    };
    for (const auto& [file, make, says] : cases) {
        std::filesystem::remove_all(state);
        std::filesystem::create_directories(profile.parent_path());
        make(file);
        Launch("--headless --frames 1");
        EXPECT_EQ(ExitCode(), 1) << file << ", " << says;
        const std::string shown = std::filesystem::relative(file, Folder.Path()).string();
        EXPECT_EQ(Output(), "Error: Cannot read " + shown + ": " + says + "\n");
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".unreadable")) << file;
    }
}

TEST_F(ProcessTest, AStateFolderOrFileOutOfReachEndsTheGameAtOnce) {
    // Root reaches everything, so the game runs as nobody then.
    const std::string asSomeoneElse = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    const std::filesystem::path state = Folder.Path() / "state";
    std::filesystem::permissions(Folder.Path(), std::filesystem::perms::all);
    const struct {
        const char* Locked;
        const char* Says;
    } cases[] = {
        {"state",
         "Error: Progress cannot be kept in state: Permission denied. Name another folder with --state-dir.\n"},
        {"state/standin", "Error: Cannot write in state/standin: Permission denied\n"},
        {"state/preferences.json", "Error: Cannot open state/preferences.json: Permission denied\n"},
        {"state/standin/0123abcd.yml", "Error: Cannot open state/standin/0123abcd.yml: Permission denied\n"},
    };
    for (const auto& [locked, says] : cases) {
        std::filesystem::remove_all(state);
        std::filesystem::create_directories(state / "standin");
        std::ofstream(state / "preferences.json") << "{}";
        std::ofstream(state / "standin/0123abcd.yml") << "";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(state))
            std::filesystem::permissions(entry, std::filesystem::perms::all);
        std::filesystem::permissions(state, std::filesystem::perms::all);
        const bool isFolder = std::filesystem::is_directory(Folder.Path() / locked);
        std::filesystem::permissions(Folder.Path() / locked, isFolder ? std::filesystem::perms::owner_read |
                                                                            std::filesystem::perms::owner_exec |
                                                                            std::filesystem::perms::others_read |
                                                                            std::filesystem::perms::others_exec
                                                                      : std::filesystem::perms::none);
        Launch("--headless --frames 1", "", asSomeoneElse);
        EXPECT_EQ(ExitCode(), 1) << locked;
        EXPECT_EQ(Output(), says) << locked;
        std::filesystem::permissions(Folder.Path() / locked, std::filesystem::perms::all);
    }
}

TEST_F(ProcessTest, AStateFolderServesOneGameAtATimeAndIsFreeAgainOnceItsGameIsKilled) {
    const auto launch = [&](const std::string& program, const char* arguments, const char* running) {
        Launch(arguments, "", "", program);
        ASSERT_TRUE(Eventually([&] { return Output().find(running) != std::string::npos; })) << Output();
    };
    using Result = std::pair<int, std::string>;
    const Result gameTaken{1,
                           "Error: Another game is using state. Close it, or name another folder with --state-dir.\n"};
    const Result serverTaken{1, "Error: Another game or stand-in server is using state/standin. Close it, or name "
                                "another folder with --state-dir.\n"};

    launch("tarnwick", "--headless", "[Login] Success");
    EXPECT_EQ(Run("tarnwick", "--headless --frames 1"), gameTaken);
    EXPECT_EQ(Run("tarnwick", "--headless --frames 1 --auth-url http://127.0.0.1:1/auth"), gameTaken);
    EXPECT_EQ(Run("tarnwick-standin", ""), serverTaken);
    Kill();
    EXPECT_EQ(Run("tarnwick", "--headless --frames 1").first, 0);

    // The stand-in on its own keeps its folder, and leaves the game's own to a game that logs in elsewhere.
    launch("tarnwick-standin", "", "http://");
    EXPECT_EQ(Run("tarnwick-standin", ""), serverTaken);
    EXPECT_EQ(Run("tarnwick", "--headless --frames 1"), serverTaken);
    EXPECT_EQ(Run("tarnwick", "--headless --frames 1 --auth-url http://127.0.0.1:1/auth").first, 0);
    Kill();
    launch("tarnwick-standin", "", "http://");
    Signal(SIGTERM);
    EXPECT_EQ(ExitCode(), 0) << Output();
}

TEST_F(ProcessTest, AHeadlessRunSavesItsLastFrame) {
    Launch("--headless --frames 3 --size 300x400 --screenshot last.png");
    ASSERT_EQ(ExitCode(), 0) << Output();
    EXPECT_EQ(Engine::Bitmap::FromPng(ReadFile(Folder.Path() / "last.png")).Size, Vec2Int(300, 400));
}

TEST_F(ProcessTest, SignalsEndTheGameCleanly) {
    // Also when whatever started the game ignores them, which the game inherits.
    for (const bool isIgnored : {false, true}) {
        for (const int number : {SIGINT, SIGTERM}) {
            const auto before = std::signal(number, isIgnored ? SIG_IGN : SIG_DFL);
            Launch("--headless");
            std::signal(number, before);
            Signal(number);
            EXPECT_EQ(ExitCode(), 0) << strsignal(number) << (isIgnored ? ", ignored" : "") << "\n" << Output();
        }
    }
}

TEST_F(ProcessTest, ASoundServerThatNeverAnswersDoesNotKeepTheGameFromEnding) {
    // It takes the game's connection and says nothing.
    const std::filesystem::path socketPath = Folder.Path() / "sound";
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    socketPath.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(server, 16), 0);

    // The title's music opens the sound card in the first frames; a window is needed for one to be wanted. The sound
    // library gives up after 30 s, which a game that waited for it would take to end.
    const auto start = std::chrono::steady_clock::now();
    Launch("--frames 120", "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=pulse PULSE_SERVER=unix:" + socketPath.string());
    EXPECT_EQ(ExitCode(), 0) << Output();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
    close(server);
}
