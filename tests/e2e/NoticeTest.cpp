/*
 * Brings up two notices in a row, in each language, and measures how long each is on the screen.
 * The time must suit the length of the text, and the second notice must wait for the first.
 */
#include "engine/ui/TextInput.h"
#include "support/SessionTest.h"

namespace {

class NoticeTest : public SessionTest {
protected:
    /// At the shapes of a tablet and of a tall phone.
    void Shoot(const std::string& name) {
        for (const Vec2Int size : {Vec2Int(720, 960), {480, 1120}}) {
            Resize(size);
            Step();
            Screenshot(Format("{}-{}x{}", name, size.x, size.y));
        }
    }
};

TEST_F(NoticeTest, EachOfTwoNoticesInARowStaysUntilItCanBeRead) {
    // This opener fails, so the feedback button leads to the second notice and to one line in the
    // log.
    Options.Settings.LinkOpener = "false";
    const std::array<std::array<const char*, 3>, 2> texts{{
        {"en", "Name saved", "No mail program could open the letter"},
        {"ru", "Имя сохранено", "Нет почтовой программы для письма"},
    }};
    for (const auto& [locale, saved, noMail] : texts) {
        Options.Settings.Locale = locale;
        StartAtMenu();
        // The clock must exist before the first notice appears, or it would miss part of its time.
        ReadingClock clock(*this, {Target::Text(saved, "toast"), Target::Text(noMail, "toast")});
        // The second comes while the first is still on the screen.
        Rename("Thistlewood");
        WaitFor(Target::Text(saved, "toast"));
        Tap("top-bar/settings");
        Tap("settings/feedback");
        Advance(1);
        Shoot(Format("notice-second-waits-{}", locale));
        WaitFor(Target::Text(noMail, "toast"));
        Advance(0.5);
        Shoot(Format("notice-no-mail-{}", locale));
        WaitUntilGone("toast", 15);
        for (const auto& [index, text] : {std::pair{0, saved}, {1, noMail}}) {
            EXPECT_GE(clock.SecondsOf(index), TimeToRead(text)) << text;
            // Nor does it stay long after it has been read.
            EXPECT_LE(clock.SecondsOf(index), 2 * TimeToRead(text)) << text;
        }
        // Guards against one fixed time for both texts, which could satisfy the bounds above.
        EXPECT_GT(clock.SecondsOf(1), clock.SecondsOf(0)) << "the longer text stays longer";
        EXPECT_EQ(Logged.Take("Nothing could open"), 1);
    }
}

} // namespace
