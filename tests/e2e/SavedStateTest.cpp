#include "base/Quote.h"
#include "engine/os/Files.h"
#include "support/DebugActions.h"
#include "support/Memory.h"
#include "support/Sanitizers.h"
#include "support/SessionTest.h"

#include <regex>

namespace {

namespace fs = std::filesystem;

class SavedStateTest : public SessionTest {
protected:
    fs::path ProfileFile() const {
        for (const fs::directory_entry& entry : fs::directory_iterator(StateDir.Path() / "standin"))
            if (entry.path().extension() == ".yml")
                return entry.path();
        return {};
    }

    /// Replaces the first match in a saved file, while the game is not running.
    static void Damage(const fs::path& file, const std::string& pattern, const std::string& replacement) {
        const std::string text = *Engine::Files::Read(file);
        const std::string damaged =
            std::regex_replace(text, std::regex(pattern), replacement, std::regex_constants::format_first_only);
        ASSERT_NE(damaged, text);
        Engine::Files::WriteAtomically(file, damaged);
    }

    /// From the first frame of each start.
    void PrepareServer(Standin::Server&) override { Clock.emplace(*this, List<Target>{"notice"}); }

    /// The notice's text, once it has faded in, and then that it stays until it has been read, goes and does not come
    /// again.
    std::string NoticeOnce() {
        // Without the marks where a path may break.
        const std::string text = std::regex_replace(TextOf("notice"), std::regex("\u200B"), "");
        Advance(0.3);
        Screenshot("saved-state-" + Options.Settings.Locale);
        WaitUntilGone("notice", 20);
        EXPECT_GE(Clock->SecondsOf(0), TimeToRead(text)) << text;
        Advance(10);
        EXPECT_FALSE(IsVisible("notice"));
        return text;
    }

    std::optional<ReadingClock> Clock;
};

TEST_F(SavedStateTest, ThePlayerIsToldOnceWhereTheFileOfTheirResetProgressNowLies) {
    StartAtMenu();
    const fs::path preferences = StateDir.Path() / "preferences.json", profile = ProfileFile();
    Stop();

    Options.Settings.Locale = "ru";
    Damage(profile, "gold: [0-9]+", "gold: lots");
    StartAtMenu();
    EXPECT_EQ(NoticeOnce(), "Прогресс начат заново. Старый файл лежит в " + profile.string() + ".unreadable");
    EXPECT_EQ(Logged.Take(ShortPath(profile.string()) + " is unreadable"), 1);
    Stop();

    // A file is never saved empty.
    Options.Settings.Locale = "en";
    Engine::Files::WriteAtomically(profile, "");
    StartAtMenu();
    EXPECT_EQ(NoticeOnce(), "Your progress was reset. The old file is kept as " + profile.string() + ".unreadable-2");
    EXPECT_EQ(Logged.Take(ShortPath(profile.string()) + " is unreadable (" + ShortPath(profile.string()) +
                          ":1: it holds nothing)"),
              1);
    Stop();

    // A text belongs there.
    Damage(preferences, R"("StandIn/User": "[0-9a-f]+")", R"("StandIn/User": 12345)");
    StartAtMenu();
    EXPECT_EQ(NoticeOnce(), "Your progress was reset. The old file is kept as " + preferences.string() + ".unreadable");
    EXPECT_EQ(Logged.Take(ShortPath(preferences.string()) +
                          " is unreadable (StandIn/User holds number where a text belongs)"),
              1);

    StartAtMenu();
    Advance(1);
    EXPECT_FALSE(IsVisible("notice"));
}

// A state file far longer than any the game writes is set aside having been read only to its bound: a sparse gigabyte
// costs neither the time nor the memory of reading it whole. The memory allowed is 256 MB over what the game held
// before it started again, which a file read whole, at 1024 MB, is far past.
TEST_F(SavedStateTest, AStateFileOfAGigabyteIsSetAsideWithoutBeingReadWhole) {
    StartAtMenu();
    const fs::path preferences = StateDir.Path() / "preferences.json", profile = ProfileFile();
    Stop();
    const std::pair<fs::path, std::string> cases[] = {
        {profile, "it is longer than 1 MB"},
        {preferences, "it is longer than 8 MB"},
    };
    for (const auto& [file, reason] : cases) {
        fs::resize_file(file, std::uintmax_t(1) << 30);
        const long before = MemoryMegabytes("VmRSS:");
        RestartPeakMemory();
        StartAtMenu();
        EXPECT_LT(MemoryMegabytes("VmHWM:") - before, 256 * UnderSanitizers) << file;
        EXPECT_EQ(NoticeOnce(), "Your progress was reset. The old file is kept as " + file.string() + ".unreadable");
        EXPECT_EQ(Logged.Take(ShortPath(file.string()) + " is unreadable (" + reason), 1) << file;
        Stop();
    }
}

TEST_F(SavedStateTest, ASaveThatFailsInPlayIsShownOnceAndTheNextOneTriesAgain) {
    for (const char* locale : {"en", "ru"}) {
        Options.Settings.Locale = locale;
        StartAtMenu();
        const fs::path folder = StateDir.Path(), away = folder.string() + "-away", profile = ProfileFile();
        // The folder is taken away, and a file stands in its place.
        fs::rename(folder, away);
        Engine::Files::WriteAtomically(folder, "");
        for (int i = 0; i < 3; ++i) {
            RunDebugAction("Cheats/Gold/+10");
            Advance(1);
        }
        EXPECT_EQ(NoticeOnce(), *locale == 'e' ? "Progress could not be saved: its folder is gone"
                                               : "Не удалось сохранить прогресс: папки больше нет");
        EXPECT_EQ(Logged.Take("Progress was not saved: Cannot write " + profile.string() + ": Not a directory"), 1);
        Logged.Take("Preferences were not saved: Cannot write " + (folder / "preferences.json").string());

        fs::remove(folder);
        fs::rename(away, folder);
        const std::string gold = TextOf("top-bar/gold");
        Advance(1.5);
        Stop();
        EXPECT_THAT(*Engine::Files::Read(profile), testing::HasSubstr("gold: " + gold));
    }
}

} // namespace
