/*
 * Checks that the settings window drives the sound mixer, keeps its switches over a restart, opens
 * links and tells of a letter that could not be opened. Mixer and switches are always compared
 * together, so a change that reaches only one of them fails. Options are set before StartAtMenu,
 * which begins the run they are meant for.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/os/Platform.h"
#include "support/SessionTest.h"

namespace {

using namespace Engine;

class SettingsTest : public SessionTest, public Trackable {
public:
    void OnLinkOpened(const std::string& link) { Links.push_back(link); }

protected:
    void OpenSettings() {
        Tap("top-bar/settings");
        WaitFor("settings/window");
    }

    /// What the player hears and what the switches show must agree.
    void ExpectSwitches(bool music, bool sound) {
        Advance(0.5);
        const auto mixer = Assets::Get<AudioMixer>("sounds/mixer");
        // The mixer holds 0 for on and -80 for off. The comparison is exact, so the change must be
        // complete within the half second above.
        EXPECT_EQ(mixer->GetFloat("MusicVolume"), music ? 0 : -80);
        EXPECT_EQ(mixer->GetFloat("SoundVolume"), sound ? 0 : -80);
        EXPECT_EQ(IsVisible("settings/music/switched-on"), music);
        EXPECT_EQ(IsVisible("settings/sound/switched-on"), sound);
    }

    List<std::string> Links;
};

TEST_F(SettingsTest, SwitchesDriveTheMixerAndSurviveARestart) {
    StartAtMenu();
    OpenSettings();
    ExpectSwitches(true, true);

    Tap("settings/music");
    ExpectSwitches(false, true);
    Screenshot("settings");

    // Reopening the window within the same run comes first, so a failure here is told apart from
    // one in saving.
    Tap("settings/close");
    WaitUntilGone("settings/window");
    OpenSettings();
    ExpectSwitches(false, true);

    StartAtMenu();
    OpenSettings();
    ExpectSwitches(false, true);
    Tap("settings/music");
    Tap("settings/sound");
    ExpectSwitches(true, false);

    Options.Settings.Locale = "ru";
    StartAtMenu();
    OpenSettings();
    ExpectSwitches(true, false);
    Screenshot("settings-ru");
}

TEST_F(SettingsTest, TheLinkOpensOnceForEachTap) {
    StartAtMenu();
    Platform::LinkOpened().Subscribe({this, &SettingsTest::OnLinkOpened});
    OpenSettings();
    // Opening the window must not open a link by itself.
    EXPECT_THAT(Links, testing::IsEmpty());

    Tap("settings/licence");
    Tap("settings/licence");
    EXPECT_THAT(Links, testing::ElementsAre("https://openfontlicense.org", "https://openfontlicense.org"));
}

TEST_F(SettingsTest, FeedbackThatNoProgramCanWriteIsToldOf) {
    Options.Settings.LinkOpener = "false";
    StartAtMenu();
    OpenSettings();
    Tap("settings/feedback");
    WaitFor(Target::Text("No mail program could open the letter"));
    Advance(0.5);
    Screenshot("settings-no-mail");
    EXPECT_EQ(Logged.Take("Nothing could open"), 1);
}

} // namespace
