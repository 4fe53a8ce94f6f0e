/*
 * Earns gold in a match, spends it on a melon and an upgrade, then starts again at the menu and
 * compares the figures with those read before. The name that OpenMelon returns is what OpenCard
 * searches for, so the test follows whichever unit came out.
 */
#include "support/MatchTest.h"

namespace {

class HarvestTest : public MatchTest {
protected:
    /// Taps the melon on show until it has burst, and returns the name on its card.
    std::string OpenMelon() {
        WaitFor("reward-page/lootbox");
        for (int taps = 0; taps < 10 && !IsVisible("harvest"); ++taps) {
            Tap("reward-page");
            Advance(0.7);
        }
        WaitFor("reward-page/go-on");
        const std::string name = TextOf("harvest/face/name");
        Tap("reward-page");
        return name;
    }

    void OpenCard(const std::string& name) {
        OpenTab("cards");
        const Target label = Target::Text(name, "grid");
        ScrollTo(label);
        // The tap goes to the label's grandparent, so the label must stay exactly two levels below
        // the object that opens the details.
        Tap(FindObject(label)->GetTransform().Parent()->Parent());
        WaitForScreen("CardDetailsScreen");
        Advance(0.5);
    }
};

TEST_F(HarvestTest, AWinPaysForAMelonWhoseCardsMakeAnUpgradeThatOutlastsARestart) {
    StartAtMenu();
    WinMatch();
    OpenMelon();
    Advance(1);
    EXPECT_EQ(TextOf("reward-page/gold/caption"), "+60");
    TakeRewards();
    WaitUntil([&] { return TextOf("top-bar/gold") == "310"; });

    OpenTab("garden");
    Tap(Target::Text("Golden Melon", "stall"));
    Tap("purchase-popup/buy");
    const std::string unit = OpenMelon();
    WaitUntilGone("reward-page");
    // The melon cost 220: 310 before, 90 after.
    EXPECT_EQ(TextOf("top-bar/gold"), "90");

    OpenCard(unit);
    const std::string healthBefore = TextOf("figures/health");
    Tap("copies/upgrade");
    Advance(1.4);
    Tap("upgrade-celebration/done");
    WaitUntilGone("upgrade-celebration");
    const std::string health = TextOf("figures/health"), copies = TextOf("copies/bars");
    // Compared as numbers, because as text "99" would come after "100".
    EXPECT_GT(std::stoi(health), std::stoi(healthBefore));

    StartAtMenu();
    EXPECT_FALSE(IsVisible("reward-page"));
    EXPECT_EQ(TextOf("top-bar/gold"), "90");
    OpenCard(unit);
    EXPECT_EQ(TextOf("figures/health"), health);
    EXPECT_EQ(TextOf("copies/bars"), copies);
}

} // namespace
