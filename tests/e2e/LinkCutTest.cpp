/*
 * Breaks the link at a chosen stage, or makes the login fail from the start, and checks that the
 * player is told and gets back to a menu that works. Each row of Cuts is one test: PrepareServer
 * sets its login fault, Reach plays on to the stage, and Break then cuts the links or restarts the
 * server.
 */
#include "support/MatchTest.h"

namespace {

using Standin::LoginFault;
using testing::HasSubstr;

// Declared ahead because Cut points to its methods, while the class itself takes Cut as its
// parameter.
class LinkCutTest;

/// A moment at which the link goes, how, and what the player is told.
struct Cut {
    // Becomes part of the test's name and of its screenshots' names, so it must be unique and made
    // of letters, digits or underscores.
    const char* Stage;
    /// The server fails logins so from the start, and `Break`s a second in. With `None` the game first reaches the
    /// menu, and `Reach`es on to the stage.
    LoginFault AtLogin;
    // Called without a check when AtLogin is None, so such a row must set both this and Break. In
    // the other rows this is not used and Break may be left out.
    void (LinkCutTest::*Reach)() = nullptr;
    void (Standin::Server::*Break)() = nullptr;
    const char* Told = "link to the server broke";
};

// GoogleTest finds this by its name and prints the stage in its messages, where it would otherwise
// dump the bytes of the struct.
void PrintTo(const Cut& cut, std::ostream* out) {
    *out << cut.Stage;
}

class LinkCutTest : public MatchTest, public testing::WithParamInterface<Cut> {
public:
    // Does nothing, but gives the rows that break the link in the menu a Reach to call. These
    // methods are public because the table outside the class takes their addresses.
    void StayInMenu() {}
    void Search() {
        Tap("home-page/play");
        WaitForScreen("MatchmakingScreen");
    }
    void Build() { StartMatch(); }
    void Fight() {
        StartMatch();
        PlaceCards();
        StartBattle();
        Advance(3);
    }
    // Surrenders a practice match, which leads to the result without fighting a round.
    void Lose() {
        StartMatch("practice");
        Tap("battle-page/surrender");
        Tap("surrender-popup/confirm");
        WaitFor("result-page/defeat");
        Advance(1);
    }

protected:
    void PrepareServer(Standin::Server& server) override { server.FailLogins(GetParam().AtLogin); }

    std::string Problem() {
        WaitFor("problem/message", 15);
        return TextOf("problem/message");
    }
};

const Cut Cuts[] = {
    {"AuthRequest", LoginFault::AuthEmptyReply, {}, {}, "can't be reached"},
    {"Connect", LoginFault::DropLinks, {}, {}, "isn't answering"},
    {"Hello", LoginFault::Disconnect, {}, {}, "isn't answering"},
    {"SilentServer", LoginFault::Silence, {}, {}, "isn't answering"},
    {"RestartWhileSilent", LoginFault::Silence, {}, &Standin::Server::Start, "isn't answering"},
    {"Menu", LoginFault::None, &LinkCutTest::StayInMenu, &Standin::Server::CutLinks},
    {"Matchmaking", LoginFault::None, &LinkCutTest::Search, &Standin::Server::CutLinks},
    {"BuildPhase", LoginFault::None, &LinkCutTest::Build, &Standin::Server::CutLinks},
    {"Battle", LoginFault::None, &LinkCutTest::Fight, &Standin::Server::CutLinks},
    {"Result", LoginFault::None, &LinkCutTest::Lose, &Standin::Server::CutLinks},
    {"RestartInMenu", LoginFault::None, &LinkCutTest::StayInMenu, &Standin::Server::Start},
    {"RestartInMatchmaking", LoginFault::None, &LinkCutTest::Search, &Standin::Server::Start},
    {"RestartInBattle", LoginFault::None, &LinkCutTest::Fight, &Standin::Server::Start},
    {"RestartAtResult", LoginFault::None, &LinkCutTest::Lose, &Standin::Server::Start},
};

TEST_P(LinkCutTest, ThePlayerIsToldAndGetsBackToAWorkingMenu) {
    const Cut& cut = GetParam();
    if (cut.AtLogin == LoginFault::None) {
        StartAtMenu();
        (this->*cut.Reach)();
        (Server().*cut.Break)();
    } else {
        Start();
        // Gives the login a second to get under way, so that a Break falls in the middle of it.
        Advance(1);
        if (cut.Break)
            (Server().*cut.Break)();
    }
    Screenshot(Format("cut-{}", cut.Stage));
    EXPECT_THAT(Problem(), HasSubstr(cut.Told));
    Screenshot(Format("cut-{}-told", cut.Stage));

    // A failed login waits for the player; a lost link is mended by itself.
    Server().FailLogins(LoginFault::None);
    if (cut.AtLogin != LoginFault::None)
        Tap("problem/retry");
    WaitForScreen("HomeScreen", 15);
    Logged.Take("[Login] Error");
    if (cut.AtLogin == LoginFault::DropLinks)
        Logged.Take("Failed to send Message header");
    // A match that was cut off must not leave its fields behind in the menu.
    EXPECT_FALSE(FieldOf(Side::Player) || FieldOf(Side::Opponent));

    // Looking for a match needs the server, so this tries the new link and not just the screens.
    OpenTab("shop");
    WaitForScreen("ShopScreen");
    OpenTab("home");
    Tap("home-page/play");
    WaitForScreen("MatchmakingScreen");
    Tap("matchmaking-dialog/cancel");
    WaitForScreen("HomeScreen");
}

INSTANTIATE_TEST_SUITE_P(Stages, LinkCutTest, testing::ValuesIn(Cuts),
                         [](const testing::TestParamInfo<Cut>& info) { return info.param.Stage; });

} // namespace
