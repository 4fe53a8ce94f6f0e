/*
 * Checks how analytics events and user properties leave the game, and which faults in their data
 * are reported on loading. The tests subscribe to the manager's signals, gather what arrives in
 * one string and compare it whole, so that an extra, missing or misplaced send shows up.
 */
#include "support/BoardTest.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/analytics/AnalyticsEvent.h"

using namespace Analytics;

namespace {

struct AnalyticsTest : BoardTest {
    AnalyticsTest() { RegisterToolkitTypes(Types()); }
};

TEST_F(AnalyticsTest, AnEventGoesOutOnceAllItsParametersHaveValues) {
    Start(R"(
won:
  type: AnalyticsEvent
  EventName: "won_{level}"
  Parameters: [{ Name: level }, { Name: result, Type: NumberParameter }]
send: { type: SendAnalyticsEventNode, Event: won }
)");
    std::string sent;
    AnalyticsManager::EventTriggered().Subscribe([&](const std::string& name, const EventParameters& parameters) {
        sent += name;
        for (const auto& [key, value] : parameters)
            sent += Format(" {}={}", key, value);
        sent += ";";
    });
    On("send.1", 3);
    On("send");
    On("send.0", "Сад 2!");
    Assets::Get<AnalyticsEvent>("won")->TriggerWithSingleArg("Main Menu");
    // The placeholder stays in the name while the level has no value. Given "Сад 2!", the name
    // gets it in lower case, with the space and the exclamation mark as underscores, and the level
    // is not repeated beside "result=3".
    EXPECT_EQ(sent, "won_{level};won_сад_2_ result=3;won_main_menu;");
}

TEST_F(AnalyticsTest, APropertyNeedsAValueAndANoteOnAButtonSendsNothing) {
    std::string sent;
    AnalyticsManager::UserPropertySet().Subscribe(
        [&](const std::string& name, const std::string& value) { sent += name + "=" + value; });
    // Both handlers write to the same string and are subscribed before Start, so an event sent
    // while the scene loads would also spoil the comparison.
    AnalyticsManager::EventTriggered().Subscribe(
        [&](const std::string& name, const EventParameters&) { sent += name; });
    Start(R"(
level: { type: AnalyticsUserProperty, Name: player_level }
set: { type: SetUserPropertyNode, Property: level }
scene: { type: Template, UISendAnalyticsEventOnClick: { Event: pressed } }
)");
    On("set");
    On("set", 7);
    EXPECT_EQ(sent, "player_level=7");
}

TEST_F(AnalyticsTest, ABadEventIsAMistakeInTheData) {
    const std::string mistakes = TryLoad({{"events.yaml", R"(
open: { type: AnalyticsEvent, EventName: "a{b" }
un-known: { type: AnalyticsEvent, EventName: "a{b}" }
)"}});
    EXPECT_THAT(mistakes, testing::HasSubstr("events.yaml:2: Unmatched '{' in template."));
    EXPECT_THAT(mistakes, testing::HasSubstr("Argument of event un-known is not defined in parameter list"));
    EXPECT_THAT(mistakes, testing::HasSubstr("contains invalid char \"-\""));
}

} // namespace
