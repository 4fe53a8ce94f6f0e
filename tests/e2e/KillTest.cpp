#include "base/PerRun.h"
#include "engine/os/Files.h"
#include "engine/os/Preferences.h"
#include "standin/server/Profile.h"
#include "standin/server/SaveFile.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace Preferences = Engine::Preferences;

/// A process that saves the preferences and a profile over and over is killed at random moments, many times. Each file
/// must then hold what one complete save wrote, at least as recent as before the kill, and load without complaint.
class KillTest : public testing::Test {
protected:
    static constexpr int Kills = 300;
    static constexpr int LongestLifeMicroseconds = 30000;
    /// Large enough that a kill often lands in the middle of writing.
    static constexpr int Padding = 48 * 1024;

    ~KillTest() override { EndRun(); }

    std::filesystem::path PreferencesFile() const { return Folder.Path() / "preferences.json"; }
    std::filesystem::path ProfileFile() const { return Folder.Path() / "standin" / "profile.yml"; }

    /// What generation `n` holds, so that a file mixed from two saves cannot pass.
    static std::string Contents(int n) {
        std::string text(Padding, ' ');
        const std::string head = Format("generation {} ", n);
        for (int i = 0; i < Padding; ++i)
            text[i] = i < static_cast<int>(head.size()) ? head[i] : static_cast<char>('a' + (n + i) % 26);
        return text;
    }

    /// Saves both files, with one generation more each time, until it is killed. Says on `ready` when it has loaded
    /// them.
    [[noreturn]] void SaveForever(int ready) {
        alarm(60); // In case the test is gone.
        try {
            Preferences::Open(PreferencesFile());
            Standin::SaveFile profileFile(ProfileFile());
            Standin::Profile& profile = profileFile.Section<Standin::Profile>("profile");
            if (write(ready, "!", 1) != 1)
                _exit(4);
            for (int n = std::max(Preferences::GetInt("generation"), profile.gold) + 1;; ++n) {
                Preferences::SetInt("generation", n);
                Preferences::SetString("contents", Contents(n));
                // As the frame loop does, and as the end of a run does.
                n % 2 ? Preferences::SaveInBackground() : Preferences::Save();
                profile.gold = n;
                profile.name = Contents(n);
                profileFile.Save();
            }
        } catch (...) {
            _exit(3);
        }
    }

    /// The generation in the preferences, 0 before the first save.
    int LoadPreferences() {
        Preferences::Open(PreferencesFile());
        const int n = Preferences::GetInt("generation");
        EXPECT_EQ(Preferences::GetString("contents"), n ? Contents(n) : "") << "generation " << n;
        return n;
    }

    int LoadProfile() {
        Standin::SaveFile file(ProfileFile());
        const Standin::Profile& profile = file.Section<Standin::Profile>("profile");
        EXPECT_EQ(profile.name, profile.gold ? Contents(profile.gold) : "") << "generation " << profile.gold;
        return profile.gold;
    }

    /// Files that a write in progress had not yet put in place.
    int Leftovers() const {
        int count = 0;
        for (const auto& folder : {Folder.Path(), ProfileFile().parent_path()})
            if (std::filesystem::exists(folder))
                for (const auto& entry : std::filesystem::directory_iterator(folder))
                    count += entry.path().filename().string().find(".json.") != std::string::npos ||
                             entry.path().filename().string().find(".yml.") != std::string::npos;
        return count;
    }

    LogCapture Logged;
    TempDir Folder;
};

TEST_F(KillTest, SavedFilesAreTheOldOrTheNewAfterEveryKill) {
    std::mt19937 random(12);
    int preferences = 0, profile = 0, kills = 0, killedWriting = 0;
    for (; kills < Kills && !HasFailure(); ++kills) {
        const int leftoversBefore = Leftovers();
        int ready[2];
        ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveForever(ready[1]);
        // However slowly the machine runs, every kill comes while saving, and the saves get somewhere.
        close(ready[1]);
        char signal = 0;
        const bool isReady = read(ready[0], &signal, 1) == 1;
        close(ready[0]);
        usleep(std::uniform_int_distribution(0, LongestLifeMicroseconds)(random));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(isReady && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving process ended by itself";
        killedWriting += Leftovers() > leftoversBefore;

        SCOPED_TRACE(Format("kill {}", kills));
        const int preferencesNow = LoadPreferences(), profileNow = LoadProfile();
        EXPECT_GE(preferencesNow, preferences) << "the preferences went back";
        EXPECT_GE(profileNow, profile) << "the profile went back";
        preferences = preferencesNow;
        profile = profileNow;
    }
    EXPECT_EQ(kills, Kills);
    EXPECT_GT(std::min(preferences, profile), Kills / 10) << "the saves hardly ever got anywhere";
    EXPECT_GT(killedWriting, 0) << "no kill came while a file was being written";
    std::cout << Format("[ kills ] {} kills, {} while writing; generations {} and {}\n", kills, killedWriting,
                        preferences, profile);
}

} // namespace
