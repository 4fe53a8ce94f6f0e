/*
 * Checks the services around the operating system: preferences on disk, atomic writes, opening
 * links, the state folder and identifiers. Most tests put a file in a chosen condition, go through
 * Preferences or Files, and then compare the disk, the log and the troubles reported. Content that
 * cannot be understood is moved aside and work goes on, while a file that cannot be read at all
 * makes Open throw. Every fsync is recorded on its way to the real one, so that the order of syncs
 * can be tested.
 */
#include "base/Quote.h"
#include "engine/os/Application.h"
#include "engine/os/Files.h"
#include "engine/os/Folders.h"
#include "engine/os/Identifiers.h"
#include "engine/os/Platform.h"
#include "engine/os/Preferences.h"
#include "support/EngineTest.h"

#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Guards synced, which is filled on whichever thread calls fsync.
std::mutex syncedGuard;
// Grows through the whole run in the order of the calls, so a test clears it before counting.
std::vector<fs::path> synced;

} // namespace

// The test executable is linked with every fsync passing through here.
extern "C" int __real_fsync(int handle);
extern "C" int __wrap_fsync(int handle) {
    std::error_code error;
    // The link in /proc gives the path that the open file has at this moment. With an error code,
    // a failed lookup records an empty path and throws nothing through a C function.
    const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(handle), error);
    const std::lock_guard lock(syncedGuard);
    synced.push_back(path);
    return __real_fsync(handle);
}

namespace {

class DeviceTest : public EngineTest {
protected:
    DeviceTest() {
        Files::WatchTroubles([this](const Files::Trouble& trouble) { Troubles.push_back(trouble); });
    }

    // Has to be the file that Runtime.Start opens, since some tests start the runtime and then
    // look here without opening it themselves.
    const fs::path File = StateDir.Path() / "preferences.json";
    std::vector<Files::Trouble> Troubles;
};

TEST_F(DeviceTest, PreferencesKeepTheirTypesInAnOwnerOnlyFile) {
    Runtime.Start();
    Preferences::SetInt("Tutorial/first", -7);
    // A whole number must come back as a float. GetFloat refuses a plain 1 in the file, so the
    // saved form has to differ from that of an int.
    Preferences::SetFloat("whole", 2);
    Preferences::SetString("name", "Лилия \"\n");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    // No Save comes before this, so reopening must not lose changes that are still pending.
    Preferences::Open(File);

    EXPECT_EQ(Preferences::GetInt("Tutorial/first"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetString("name"), "Лилия \"\n");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(fs::status(File).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The preferences are the only entry, so no temporary copy is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(StateDir.Path()), {}), 1);
}

TEST_F(DeviceTest, AChangedPreferenceReachesTheDiskWithoutBeingAskedTo) {
    Runtime.Start();
    Preferences::SetInt("seen", 1);
    Step();
    // Waits up to 2000 times 10 ms, or 20 seconds. No frame is stepped and Save is not called, so
    // the write has to finish by itself.
    for (int i = 0; i < 2000 && !fs::exists(File); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_THAT(Files::Read(File).value_or(""), testing::HasSubstr("seen"));
}

TEST_F(DeviceTest, UnreadablePreferencesAreSetAsideAndNeverOverwritten) {
    // An object cut short, valid JSON that is no object, and an empty file.
    for (const char* damage : {"{\"cut", "[]", ""}) {
        Files::WriteAtomically(File, damage);
        Preferences::Open(File);
        Preferences::SetInt("fresh", 1);
        // Saving after each bad file must touch neither the copy just set aside nor the earlier
        // ones, hence the numbered names below.
        Preferences::Save();
    }
    EXPECT_EQ(Logged.Take("set aside"), 3);
    EXPECT_EQ(Files::Read(File.string() + ".unreadable"), "{\"cut");
    EXPECT_EQ(Files::Read(File.string() + ".unreadable-2"), "[]");
    EXPECT_EQ(Files::Read(File.string() + ".unreadable-3"), "");
    ASSERT_EQ(Troubles.size(), 3u);
    EXPECT_EQ(Troubles[1].Kind, Files::Trouble::Kinds::SetAside);
    EXPECT_EQ(Troubles[1].File, File.string() + ".unreadable-2");
}

TEST_F(DeviceTest, PreferencesThatCannotBeReadStopTheCallerAndStayWhereTheyAre) {
    const struct {
        const char* Name;
        std::function<void()> Make;
        const char* Says;
    } cases[] = {
        {"a folder", [&] { fs::create_directory(File); }, "Is a directory"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(File.c_str(), 0600), 0); }, "it is not a plain file"},
        // As root, only a file in a folder that cannot be entered is out of reach.
        {"out of reach", [&] { Files::WriteAtomically(File, "{}"), fs::permissions(File, fs::perms::none); },
         geteuid() == 0 ? "" : "Permission denied"},
    };
    for (const auto& [name, make, says] : cases) {
        // An empty message marks a case that cannot be set up for this user: root may read the
        // file whatever its permissions are.
        if (*says == 0)
            continue;
        // The case before may have left a folder or a pipe in this place.
        fs::remove_all(File);
        make();
        try {
            Preferences::Open(File);
            // Reached only if Open did not throw.
            ADD_FAILURE() << name << " was opened";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(File.string() + ": " + says)) << name;
        }
        EXPECT_TRUE(fs::exists(fs::symlink_status(File))) << name;
        // One entry means that nothing was set aside next to it.
        EXPECT_EQ(std::distance(fs::directory_iterator(StateDir.Path()), {}), 1) << name;
    }
    // The exception has already told the caller, so no trouble is reported as well.
    EXPECT_TRUE(Troubles.empty());
}

TEST_F(DeviceTest, AKeyOfTheWrongTypeSetsTheFileAsideAndDropsOnlyThatKey) {
    const struct {
        const char* Saved;
        std::function<bool()> ReadsFallback;
    } cases[] = {
        {"12345", [] { return Preferences::GetString("StandIn/User", "none") == "none"; }},
        {"\"7\"", [] { return Preferences::GetInt("StandIn/User", -1) == -1; }},
        {"4294967296", [] { return Preferences::GetInt("StandIn/User", -1) == -1; }},
        {"1", [] { return Preferences::GetFloat("StandIn/User", -1) == -1; }},
    };
    for (const auto& [saved, readsFallback] : cases) {
        // Removes the folder itself too, so the write below has to create it again.
        fs::remove_all(StateDir.Path());
        Troubles.clear();
        // Doubled braces stand for single ones in Format. The first case gives {"StandIn/User":
        // 12345, "kept": "yes"}.
        const std::string text = Format("{{\"StandIn/User\": {}, \"kept\": \"yes\"}}", saved);
        Files::WriteAtomically(File, text);
        Preferences::Open(File);
        // 12345 is a valid value in itself. Only this read, which asks for a string, can show that
        // the type is wrong.
        EXPECT_TRUE(readsFallback()) << saved;
        EXPECT_EQ(Logged.Take(ShortPath(File.string()) + " is unreadable (StandIn/User holds"), 1) << saved;
        // The whole text is kept aside, so the dropped value can still be recovered.
        EXPECT_EQ(Files::Read(File.string() + ".unreadable"), text);
        ASSERT_EQ(Troubles.size(), 1u) << saved;
        EXPECT_EQ(Troubles[0].File, File.string() + ".unreadable");

        EXPECT_FALSE(Preferences::HasKey("StandIn/User"));
        EXPECT_EQ(Preferences::GetString("kept"), "yes");
        Preferences::Save();
        EXPECT_EQ(Files::Read(File), "{\n  \"kept\": \"yes\"\n}\n");
    }
}

TEST_F(DeviceTest, AFailedSaveIsReportedOnceKeepsTheOldFileAndIsTriedAgain) {
    Preferences::Open(File);
    Preferences::SetInt("round", 1);
    Preferences::Save();
    // The folder is taken away, and a file stands in its place.
    const fs::path away = StateDir.Path().string() + "-away";
    fs::rename(StateDir.Path(), away);
    // With a plain file where the folder was, every write below that path fails, even for root.
    Files::WriteAtomically(StateDir.Path(), "");
    for (const int round : {2, 3}) {
        Preferences::SetInt("round", round);
        Step();
        Preferences::Save();
    }
    // Both failed rounds are logged, but only the first is reported as a trouble.
    EXPECT_EQ(Logged.Take("Preferences were not saved: Cannot write " + File.string()), 2);
    ASSERT_EQ(Troubles.size(), 1u);
    EXPECT_EQ(Troubles[0].Kind, Files::Trouble::Kinds::NotSaved);
    EXPECT_EQ(Troubles[0].File, File);
    // The failed saves never reached the old file, which still holds round 1 in the moved folder.
    EXPECT_EQ(Files::Read(away / File.filename()), "{\n  \"round\": 1\n}\n");

    // With nothing changed since, the next save still writes what is new.
    fs::remove(StateDir.Path());
    fs::rename(away, StateDir.Path());
    Preferences::Save();
    EXPECT_EQ(Files::Read(File), "{\n  \"round\": 3\n}\n");
    EXPECT_EQ(Troubles.size(), 1u);
}

TEST_F(DeviceTest, AWriteSyncsTheFileAndThenItsFolder) {
    {
        // The inner block releases the lock before the write. __wrap_fsync takes the same mutex on
        // this thread and would otherwise never get it.
        const std::lock_guard lock(syncedGuard);
        synced.clear();
    }
    Files::WriteAtomically(File, "whole");
    const std::lock_guard lock(syncedGuard);
    ASSERT_EQ(synced.size(), 2u);
    // Only the folder is compared, because the content is synced under a temporary name. It must
    // be on disk before the folder is, or a crash could leave the final name on incomplete data.
    EXPECT_EQ(synced[0].parent_path(), fs::canonical(StateDir.Path()));
    EXPECT_EQ(synced[1], fs::canonical(StateDir.Path()));
}

TEST_F(DeviceTest, NestedPreferencesAreSetAsideAndNotWrittenBackHuge) {
    // Written back indented, these 6 KB would take 18 MB, and 200 KB more than the memory holds.
    const std::string nested = "{\"DeviceUid\":\"d\",\"x\":" + std::string(3000, '[') + std::string(3000, ']') + "}";
    // At level n, the opening and the closing line would each be indented by 2n spaces. Over 3000
    // levels that adds up to about 2 * 3000 * 3000, or 18 million.
    Files::WriteAtomically(File, nested);
    Preferences::Open(File);
    Preferences::SetInt("fresh", 1);
    Preferences::Save();

    EXPECT_EQ(Logged.Take("x holds array"), 1);
    EXPECT_EQ(Files::Read(File.string() + ".unreadable"), nested);
    EXPECT_EQ(Preferences::GetString("DeviceUid"), "d");
    // The two small keys take 37 bytes, so the limit of 64 leaves no room for the nested value.
    EXPECT_LT(fs::file_size(File), 64u);
}

TEST_F(DeviceTest, AWriteRemovesTheCopiesThatKilledWritersLeft) {
    // Both names have the form of a temporary copy, the file's name with a dot and six characters,
    // so only their age tells them apart.
    const fs::path abandoned = File.string() + ".Ab12Cd", current = File.string() + ".Ef34Gh";
    for (const fs::path& copy : {abandoned, current})
        Files::WriteAtomically(copy, "half");
    fs::last_write_time(abandoned, fs::file_time_type::clock::now() - std::chrono::hours(1));

    Files::WriteAtomically(File, "whole");
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(current)) << "a copy this young may belong to a write that is still going on";
    EXPECT_EQ(Files::Read(File), "whole");
}

TEST_F(DeviceTest, OnlyLinksAreOpened) {
    std::vector<std::string> opened;
    Platform::LinkOpened().Subscribe([&](const std::string& link) { opened.push_back(link); });
    // Only the first is a link. The last but one has a colon like a link, but its leading dash
    // would make it an option to the program that opens links.
    for (const char* text : {"mailto:a@example.org?subject=$(x)", "--help", "/bin/sh", "-x:y", ""})
        Platform::OpenLink(text);
    EXPECT_THAT(opened, testing::ElementsAre("mailto:a@example.org?subject=$(x)"));
    EXPECT_EQ(Logged.Take("is not a link"), 4);
}

TEST_F(DeviceTest, TheOpenerSaysWhetherItTookTheLink) {
    using namespace std::chrono_literals;
    Runtime.Start();
    // The standard programs true and false end with success and failure, and the third cannot be
    // started at all.
    const std::pair<const char*, bool> openers[] = {{"true", true}, {"false", false}, {"no-such-opener", false}};
    for (const auto& [opener, took] : openers) {
        // Changes a copy of the current settings, so all but the opener stay as they were.
        Settings settings = Application::GetSettings();
        settings.LinkOpener = opener;
        Application::Configure(settings);
        const Task<bool> opening = Platform::OpenLink("mailto:a@example.org");
        // Allows at least a second, 100 frames of 10 ms, and the frames let the result arrive.
        for (int frame = 0; frame < 100 && !opening.IsDone(); ++frame) {
            std::this_thread::sleep_for(10ms); // The program ends in its own time.
            Step();
        }
        ASSERT_TRUE(opening.IsDone()) << opener;
        EXPECT_EQ(opening.Result(), took) << opener;
    }
    // Both failing openers log this line, but only the missing program adds the one below.
    EXPECT_EQ(Logged.Take("Nothing could open"), 2);
    EXPECT_EQ(Logged.Take("Cannot start"), 1);
}

TEST(Folders, TheStateIsKeptWhereTheDesktopKeepsData) {
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        // Copies the text, because a later setenv may invalidate the pointer from getenv. An unset
        // variable stays distinct from an empty one.
        return std::pair<const char*, std::optional<std::string>>(name, value ? std::optional(value) : std::nullopt);
    };
    const auto kept = {keep("HOME"), keep("XDG_DATA_HOME")};
    setenv("HOME", "/home/ada", 1);
    // An empty or relative XDG_DATA_HOME does not count, and the folder below HOME is used.
    const std::pair<const char*, const char*> cases[] = {{"/data", "/data/tarnwick"},
                                                         {"", "/home/ada/.local/share/tarnwick"},
                                                         {"relative", "/home/ada/.local/share/tarnwick"}};
    for (const auto& [variable, folder] : cases) {
        setenv("XDG_DATA_HOME", variable, 1);
        EXPECT_EQ(DefaultStateDir("tarnwick"), folder) << variable;
    }
    // Puts the environment back for the tests that follow, and removes what was not set before.
    for (const auto& [name, value] : kept)
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
}

TEST(Identifiers, HaveTheirStandardForms) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    // The fixed 4 marks a random GUID of version 4, and the fourth group must start with 8, 9, a
    // or b.
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
    // The hash of empty input would mean that nothing of the build had gone into the identifier.
    EXPECT_NE(Platform::BuildId(), Md5Hex(""));
}

} // namespace
