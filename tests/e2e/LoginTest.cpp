/*
 * Covers logging in: the way in without input, the message for each failure, the repeated tries
 * after a lost link, and payloads that make no sense. Failures come from three places: faults set
 * on the server, a server that is stopped, and WatchedAuth, which refuses when told to. Many
 * checks count lines in the log, and taking lines removes them, so the order of Take, ForgetLog
 * and the waits matters.
 */
#include "engine/os/Preferences.h"
#include "engine/ui/Label.h"
#include "protocol/messages/Cheats.h"
#include "protocol/messages/Collection.h"
#include "standin/services/LocalAuth.h"
#include "support/SessionTest.h"

#include <random>

namespace {

using Standin::LoginFault;
using testing::HasSubstr;

/// Remembers the tokens that it issues, and can be made to refuse.
struct WatchedAuth final : Standin::LocalAuth {
    Task<std::string> RefreshTokenAsync() override {
        // Refuses before a token is asked for, so Tokens lists only those that were really handed
        // out.
        if (IsBroken)
            throw Sdk::FirebaseException("out of order");
        Tokens.push_back(co_await LocalAuth::RefreshTokenAsync());
        co_return Tokens.back();
    }

    bool IsBroken = false;
    List<std::string> Tokens;
};

class LoginTest : public SessionTest {
protected:
    // Each call installs a new WatchedAuth with an empty list, and Auth points to the latest.
    void RegisterTypes(TypeRegistry&) override { Sdk::Install<Sdk::IAuth>(Auth = MakeRef<WatchedAuth>()); }
    void PrepareServer(Standin::Server& server) override { server.FailLogins(Fault); }

    std::string Problem() {
        WaitFor("problem/message", 15);
        return TextOf("problem/message");
    }

    /// A failed login logs what it met, in several lines.
    void ForgetLog() { Logged.Take(""); }

    Ref<WatchedAuth> Auth;
    // Read when the server is prepared, so a test sets it before Start. Later changes go through
    // FailLogins on the server.
    LoginFault Fault = LoginFault::None;
};

TEST_F(LoginTest, TheSamePlayerComesBackWithoutInputAndNoTokenIsLogged) {
    Start();
    EXPECT_EQ(TopScreen(), "TitleScreen");
    WaitForScreen("HomeScreen");
    // Moves the gold from 250 to 200, so that a new player, who has 250, can't be taken for the
    // old one.
    Send(Protocol::C2SCheatAddGold{.amount = -50});

    StartAtMenu();
    EXPECT_EQ(TextOf("top-bar/gold"), "200");
    // An assertion that ends the test, because the next line reads the first token.
    ASSERT_EQ(Auth->Tokens.Count(), 1);
    EXPECT_EQ(Logged.Count(Auth->Tokens[0]), 0);
    EXPECT_EQ(Logged.Count(Engine::Preferences::GetString("FcmToken")), 0);
}

TEST_F(LoginTest, EachFailureHasItsMessageAndARetryGetsIn) {
    const std::pair<LoginFault, const char*> cases[] = {
        {LoginFault::AuthErrorStatus, "having trouble"},    {LoginFault::AuthEmptyReply, "can't be reached"},
        {LoginFault::AuthOversizedReply, "having trouble"}, {LoginFault::AuthGarbledReply, "unexpected"},
        {LoginFault::AuthBlankReply, "having trouble"},     {LoginFault::Disconnect, "isn't answering"},
        {LoginFault::Unauthorized, "didn't accept"},        {LoginFault::Silence, "isn't answering"},
        {LoginFault::AuthFailed, "didn't accept"},          {LoginFault::VersionMismatch, "out of date"},
        {LoginFault::TemporarilyDisabled, "disabled"},
    };
    Fault = LoginFault::Silence;
    Start();
    Advance(1.5);
    Screenshot("title");
    EXPECT_THAT(Problem(), HasSubstr("isn't answering"));
    Advance(0.5);
    Screenshot("login-failed");

    for (const auto& [fault, says] : cases) {
        Server().FailLogins(fault);
        Tap("problem/retry");
        EXPECT_THAT(Problem(), HasSubstr(says)) << EnumName(fault);
    }

    // Clears the fault first, so that the message can come only from the stopped server.
    Server().FailLogins(LoginFault::None);
    Server().Stop();
    Tap("problem/retry");
    EXPECT_THAT(Problem(), HasSubstr("can't be reached"));

    Server().Start();
    Auth->IsBroken = true;
    Tap("problem/retry");
    EXPECT_THAT(Problem(), HasSubstr("signed in"));
    // Mended before the wait, so a login that retried by itself would succeed and leave the title
    // screen.
    Auth->IsBroken = false;
    Advance(5);
    EXPECT_EQ(TopScreen(), "TitleScreen") << "Nothing retries by itself";

    ForgetLog();
    Tap("problem/retry");
    WaitForScreen("HomeScreen");
}

TEST_F(LoginTest, ALostLinkIsExplainedAndMendedWhenTheServerIsBack) {
    StartAtMenu();
    Tap("top-bar/settings");
    Server().Stop();
    EXPECT_THAT(Problem(), HasSubstr("link to the server broke"));
    EXPECT_FALSE(IsVisible("tab-bar"));

    // Tries come 1.6 to 2 s after the loss and 3.2 to 4 s after that, so two have failed by 6 s at
    // the latest.
    Advance(7);
    EXPECT_EQ(TextOf("problem/title"), "Connection lost");
    EXPECT_GE(Logged.Count("[Login] Error"), 2);
    Screenshot("link-lost");

    ForgetLog();
    Server().Start();
    // The third try comes 6.4 to 8 s after the second.
    WaitForScreen("HomeScreen", 8);
    EXPECT_EQ(TextOf("top-bar/gold"), "250");

    // A refusal is not worth repeating.
    Server().FailLogins(LoginFault::VersionMismatch);
    // The fault is set before the cut, so the very first try to get back is refused.
    Server().CutLinks();
    // The message about the broken link may be on show first, so this looks again until the
    // refusal has replaced it.
    WaitUntil([&] { return Problem().find("out of date") != std::string::npos; });
    Advance(7);
    EXPECT_EQ(Logged.Take("[Login] Error"), 1);
    ForgetLog();
}

TEST_F(LoginTest, AServerThatStaysAwayIsTriedLessAndLessOftenUpToOnceAMinute) {
    StartAtMenu();
    // Counts before it clears the log, so each call sees only the tries of its own stretch of
    // time.
    const auto triesWithin = [&](double seconds) {
        Advance(seconds);
        const int tries = Logged.Take("[AuthService] Connecting");
        ForgetLog();
        return tries;
    };
    ForgetLog();
    Server().Stop();
    // 2 s, then 4, 8, 16, 32 and 60 at most, each up to a fifth shorter.
    EXPECT_EQ(triesWithin(1.5), 0);
    // The first try falls between 1.6 and 2 s, and the second at 4.8 s at the earliest, so by 2.5
    // s there is exactly one.
    EXPECT_EQ(triesWithin(1), 1);
    // Runs to the end of the first minute. With the longest waits, tries fall at 6, 14 and 30 s,
    // and the next at 62; with the shortest, at 4.8, 11.2, 24 and 49.6 s. Hence three or four.
    const int firstMinute = triesWithin(57.5);
    EXPECT_TRUE(firstMinute == 3 || firstMinute == 4) << firstMinute;
    // The waits are now 48 to 60 s, so 180 s hold three tries or four.
    const int threeMinutes = triesWithin(180);
    EXPECT_TRUE(threeMinutes == 3 || threeMinutes == 4) << threeMinutes;

    Tap("problem/retry");
    EXPECT_EQ(triesWithin(0.1), 1) << "Try again tries at once";

    Server().Start();
    // One second more than the longest wait between two tries.
    WaitForScreen("HomeScreen", 61);
    ForgetLog();
    Server().CutLinks();
    // The first wait is 2 s at most again; had the back-off gone on, nothing would come for at
    // least 48 s.
    EXPECT_EQ(triesWithin(3), 1) << "A login starts the back-off again";
    WaitForScreen("HomeScreen");
}

TEST_F(LoginTest, NoPayloadStopsTheNextFromBeingHandled) {
    StartAtMenu();
    // A fixed seed gives the same noise in every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (std::uint8_t id = 0; id < 128; ++id) {
        // First with no fields, which is well formed and out of order, and then with noise.
        for (const std::uint8_t length : {0, 2, 4, 9, 40}) {
            // The id, the length, and then as many random bytes below 48 as the length says: for
            // length 2, four bytes in all.
            std::vector<std::uint8_t> payload{id, length};
            std::generate_n(std::back_inserter(payload), length, [&] { return random() % 48; });
            Server().Player().SendPayload(payload);
        }
        Step();
    }
    // A well-formed message must still get through after all the noise, even with gold below zero
    // and the latest time that fits.
    Receive(Protocol::S2CCurrencyStatus{.gold = -7, .next_seeds_at = std::numeric_limits<std::int64_t>::max()});
    EXPECT_EQ(Find<Engine::Label>("top-bar/gold/amount")->Text(), "-7");

    Server().CutLinks();
    WaitForScreen("TitleScreen");
    WaitFor("tab-bar");
    ForgetLog();
}

} // namespace
