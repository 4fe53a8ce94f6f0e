#include "engine/os/Files.h"
#include "engine/os/Folders.h"
#include "engine/os/Identifiers.h"
#include "engine/os/Platform.h"
#include "engine/os/Preferences.h"
#include "support/EngineTest.h"

#include <thread>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class DeviceTest : public EngineTest {
protected:
    const fs::path File = StateDir.Path() / "preferences.json";
};

TEST_F(DeviceTest, PreferencesKeepTheirTypesInAnOwnerOnlyFile) {
    Runtime.Start();
    Preferences::SetInt("Tutorial/first", -7);
    Preferences::SetFloat("whole", 2);
    Preferences::SetString("name", "Лилия \"\n");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Preferences::Open(File);

    EXPECT_EQ(Preferences::GetInt("Tutorial/first"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
    EXPECT_EQ(Preferences::GetString("name"), "Лилия \"\n");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(fs::status(File).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(StateDir.Path()), {}), 1);
}

TEST_F(DeviceTest, AChangedPreferenceReachesTheDiskWithoutBeingAskedTo) {
    Runtime.Start();
    Preferences::SetInt("seen", 1);
    Step();
    for (int i = 0; i < 2000 && !fs::exists(File); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_THAT(Files::Read(File).value_or(""), testing::HasSubstr("seen"));
}

TEST_F(DeviceTest, UnreadablePreferencesAreSetAsideAndNeverOverwritten) {
    for (const char* damage : {"{\"cut", "[]"}) {
        Files::WriteAtomically(File, damage);
        Preferences::Open(File);
        Preferences::SetInt("fresh", 1);
        Preferences::Save();
    }
    EXPECT_EQ(Logged.Take("set aside"), 2);
    EXPECT_EQ(Files::Read(File.string() + ".unreadable"), "{\"cut");
    EXPECT_EQ(Files::Read(File.string() + ".unreadable-2"), "[]");
}

TEST_F(DeviceTest, PreferencesThatHoldMoreThanNumbersAndTextsAreSetAsideNotWrittenBackHuge) {
    // Written back indented, these 6 KB would take 18 MB, and 200 KB more than the memory holds.
    const std::string nested = "{\"DeviceUid\":\"d\",\"x\":" + std::string(3000, '[') + std::string(3000, ']') + "}";
    Files::WriteAtomically(File, nested);
    Preferences::Open(File);
    Preferences::SetInt("fresh", 1);
    Preferences::Save();

    EXPECT_EQ(Logged.Take("x holds array"), 1);
    EXPECT_EQ(Files::Read(File.string() + ".unreadable"), nested);
    EXPECT_LT(fs::file_size(File), 64u);
}

TEST_F(DeviceTest, AWriteRemovesTheCopiesThatKilledWritersLeft) {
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
    for (const char* text : {"mailto:a@example.org?subject=$(x)", "--help", "/bin/sh", "-x:y", ""})
        Platform::OpenLink(text);
    EXPECT_THAT(opened, testing::ElementsAre("mailto:a@example.org?subject=$(x)"));
    EXPECT_EQ(Logged.Take("is not a link"), 4);
}

TEST(Folders, TheStateIsKeptWhereTheDesktopKeepsData) {
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return std::pair<const char*, std::optional<std::string>>(name, value ? std::optional(value) : std::nullopt);
    };
    const auto kept = {keep("HOME"), keep("XDG_DATA_HOME")};
    setenv("HOME", "/home/ada", 1);
    const std::pair<const char*, const char*> cases[] = {{"/data", "/data/tarnwick"},
                                                         {"", "/home/ada/.local/share/tarnwick"},
                                                         {"relative", "/home/ada/.local/share/tarnwick"}};
    for (const auto& [variable, folder] : cases) {
        setenv("XDG_DATA_HOME", variable, 1);
        EXPECT_EQ(DefaultStateDir("tarnwick"), folder) << variable;
    }
    for (const auto& [name, value] : kept)
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
}

TEST(Identifiers, HaveTheirStandardForms) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
    EXPECT_NE(Platform::BuildId(), Md5Hex(""));
}

} // namespace
