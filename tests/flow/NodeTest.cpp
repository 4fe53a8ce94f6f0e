/*
 * Drives single flow nodes and compares what their outputs did. StartProbed puts a node named node
 * on a board with its outputs watched; On and Off work its inputs and return the trace, as does
 * Trace after time, a link or the language has changed. In a trace, a plus or minus after a name
 * means switched on or off, and an equals sign gives the value sent. Reading a trace uses it up,
 * so each expectation covers what happened since the last one.
 */
#include "engine/os/Platform.h"
#include "engine/text/Localization.h"
#include "flow/Cheats.h"
#include "flow/FlowTest.h"
#include "protocol/enums/Match.h"
#include "protocol/messages/Cheats.h"
#include "support/DebugActions.h"

using namespace Engine;
using Protocol::GameMode;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Trackable lets a test pass itself along when it subscribes, as the feedback test does.
struct NodeTest : FlowTest, Trackable {};

TEST_F(NodeTest, AGameModeSelectsOneOutput) {
    StartProbed("{ type: GameModeNode }");
    EXPECT_EQ(On("node", GameMode::BOSS_BATTLE_MEDIUM), "FantasyMode- TutorialMode- PvpMode- DuelMode- BossBattleEasy- "
                                                        "BossBattleNormal+ BossBattleHard- AnyBossBattle+");
    EXPECT_THAT(On("node", GameMode::PVE_LADDER), Not(HasSubstr("+")));
    // An unknown mode leaves the outputs untouched, which differs from PVE_LADDER, where they are
    // switched off.
    EXPECT_EQ(On("node", GameMode::TRAINING_RANGE), "");
    EXPECT_EQ(Logged.Take("Unknown GameMode TRAINING_RANGE"), 1);
}

TEST_F(NodeTest, AnUnknownOutcomeLeavesEveryOutputOff) {
    StartProbed("{ type: PlayerOutcomeNode }");
    EXPECT_THAT(On("node", Protocol::PlayerOutcome::LEFT), EndsWith("Left- Left+"));
    // The earlier On has used up "Left+", so a plus found afterwards could only come from the
    // failed call.
    EXPECT_THROW(On("node", static_cast<Protocol::PlayerOutcome>(9)), OutOfRangeError);
    EXPECT_THAT(Trace(), Not(HasSubstr("+")));
}

TEST_F(NodeTest, TheCountdownTicksByMinutesThenBySecondsAndCompletes) {
    StartProbed("{ type: RemainingTimerNode, GraceTimeSeconds: 10 }");
    // The value is a moment in Unix time, so a bare 80 is long past and nothing is sent.
    EXPECT_EQ(On("node", 80), "");
    // The grace time counts too: 80 + 10 = 90 seconds are left, shown as 1m. After 28 seconds 62
    // remain and the text stands; below 60 it changes to seconds. The end comes at 90, within the
    // 93 advanced in total.
    EXPECT_EQ(On("node", static_cast<std::int64_t>(TestClock.UnixTime()) + 80), "Completed- RemainingText=1m");
    Advance(28);
    EXPECT_EQ(Trace(), "");
    Advance(5);
    EXPECT_THAT(Trace(), HasSubstr("RemainingText=58s"));
    Advance(60);
    EXPECT_THAT(Trace(), EndsWith("Completed+ RemainingText-"));

    // Adding the grace time to the largest integer must not wrap round into the past and complete
    // the countdown.
    EXPECT_THAT(On("node", std::numeric_limits<std::int64_t>::max()), Not(HasSubstr("Completed+")));
    EXPECT_EQ(Off("node"), "RemainingText- Completed-");
    // More than a minute passes without a trace, because Off has ended the ticking.
    Advance(61);
    EXPECT_EQ(Trace(), "");
}

TEST_F(NodeTest, ADeepLinkGivesItsParameter) {
    StartProbed("{ type: DeepLinkParamNode, Param: SCREEN }");
    EXPECT_EQ(Trace(), "Value-");
    // The parameter's name, the scheme and the host match in either case, and both %20 and + stand
    // for a space. An empty parameter counts as missing.
    const std::pair<const char*, const char*> cases[] = {
        {"tarnwick://app?x=1&screen=a%20b+c", "Value=a b+c"},
        {"tarnwick://app?a&screen=shop", "Value=shop"},
        {"tarnwick://app?screen=", "Value-"},
        {"tarnwick://app", "Value-"},
        {"Tarnwick://APP?screen=shop", "Value=shop"},
        {"no link", "Value-"},
        {"http://example.com/?screen=shop", "Value-"},
        {"tarnwick://other?screen=shop", "Value-"},
    };
    for (const auto& [link, trace] : cases) {
        Platform::ActivateDeepLink(link);
        EXPECT_EQ(Trace(), trace) << link;
    }
    // The two are the empty screen and the link without a query; the three below are the text that
    // is no link, the http address and the other host.
    EXPECT_EQ(Logged.Take("missing deeplink param"), 2);
    EXPECT_EQ(Logged.Take("is not a link to tarnwick://app"), 3);
}

TEST_F(NodeTest, FeedbackEscapesWhatItPutsInTheLink) {
    Localization::SelectLocale("en");
    StartProbed("{ type: EmailFeedbackNode, DefaultEmail: team@example.org, Subject: { Key: T/subject, Variables: { "
                "Id: '' } }, ProfileLine: { Key: T/line, Variables: { Id: '' } } }",
                "T: { type: StringTable, Entries: { subject: { en: 'Tarnwick feedback (ID: {Id})', ru: 'Отзыв {Id}' }, "
                "line: { en: 'Profile ID: {Id}', ru: 'Профиль: {Id}' } } }");
    std::string link;
    Platform::LinkOpened().Subscribe({this, [&](const std::string& opened) { link = opened; }});
    On("node.Send");
    // No profile is known yet, so the Id reads <missing>, with its angle brackets escaped.
    EXPECT_THAT(link, StartsWith("mailto:team@example.org?subject=Tarnwick%20feedback%20%28ID%3A%20%3Cmissing%3E%29"));
    On("node.ProfileId", Protocol::ProfileId("a&b"));
    On("node.Send");
    // Left bare, the & in the id would end the body and begin another field of the link.
    EXPECT_THAT(link, HasSubstr("&body=%0D%0A---%0D%0AProfile%20ID%3A%20a%26b%0D%0Av"));
}

TEST_F(NodeTest, TheFirstDeactivationLetsTheScreenSleep) {
    StartProbed("{ type: DisableScreenSleepNode }");
    On("node");
    On("node");
    EXPECT_FALSE(Platform::IsScreenSleepAllowed());
    // Activations are not counted: one Off undoes both calls of On.
    Off("node");
    EXPECT_TRUE(Platform::IsScreenSleepAllowed());
}

TEST_F(NodeTest, ALocalizedTextFollowsTheLanguageUntilItsScopeEnds) {
    Localization::SelectLocale("en");
    StartProbed("{ type: LocalizeNode }", "T: { type: StringTable, Entries: { a: { en: one, ru: один } } }");
    const LocalizedString text("T", "a");
    EXPECT_EQ(On("node", text, ScopeOf({1})), "LocalizedValue=one@1");
    On("node", text, ScopeOf({1}));
    On("node", text, ScopeOf({2}));
    EXPECT_EQ(Off("node", ScopeOf({2})), "LocalizedValue-@2");
    Localization::SelectLocale("ru");
    // One line comes out although scope 1 was set twice, so the second call replaced the first.
    // Scope 2 has ended and no longer follows the language.
    EXPECT_EQ(Trace(), "LocalizedValue=один@1");
}

TEST_F(NodeTest, AShakeEndsWhereItBegan) {
    Start("hit: { type: ReceiverNode }\n"
          "scene: { type: Template, Transform: { Position: [1, 2, 3] }, ShakeController: { Receiver: hit } }");
    const auto transform = Find<Transform>("scene");
    // The shake that runs its course goes first, since the cut-short one leaves the object
    // inactive.
    for (const bool isCutShort : {false, true}) {
        On("hit");
        Step(2);
        EXPECT_NE(transform->LocalPosition(), Vec3(1, 2, 3));
        isCutShort ? transform->GetGameObject().SetActive(false) : Step(26);
        EXPECT_EQ(transform->LocalPosition(), Vec3(1, 2, 3));
    }
}

TEST_F(NodeTest, CheatsSendWhatTheirPathsSay) {
    Cheats::InitCheats();
    for (const char* path : {"Cheats/Collection/ALL DIAMOND", "Cheats/Set League/", "Cheats/Gold/-100000"})
        RunDebugAction(path);

    const auto cards = Sent<Protocol::C2SCheatAddCards>();
    // Asserted, because back() below needs at least one message.
    ASSERT_EQ(cards.Count(), 25);
    EXPECT_EQ(cards.back().diamond, 1);
    EXPECT_EQ(cards.back().gold, -1000);
    // The path ends in a slash, so its last part is empty and the message carries no league.
    EXPECT_FALSE(Sent<Protocol::C2SCheatSetLeague>()[0].league);
    EXPECT_EQ(Sent<Protocol::C2SCheatAddGold>()[0].amount, -100000);
}

} // namespace
