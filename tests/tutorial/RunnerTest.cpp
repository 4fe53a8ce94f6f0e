/*
 * Runs small tutorial scripts in a test scene and checks which step is active, what is visible and
 * which mistakes are reported. StartWith has to come first in the tests that use the scene, since
 * the other helpers look up assets and objects that it creates. Pulse then asks for steps or feeds
 * values to waiting actions, time is moved on with Advance or Step, and Running tells the outcome.
 * Tests of highlights and of the compiler skip the steps and call the overlay or the compiler
 * directly. The data checks at the end build their own game from extra data instead of the scene.
 */
#include "base/Geometry.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "support/GameTest.h"
#include "tutorial/actions/TutorialCompilationData.h"
#include "tutorial/overlays/UIHandOverlay.h"
#include "tutorial/overlays/UIHighlightOverlay.h"
#include "tutorial/steps/UITutorialOverlay.h"

using namespace Tutorial;
using testing::HasSubstr;

namespace {

/// The game's overlay with the steps "a", "b" and "c", which the receivers "wants-a" and so on ask for.
class RunnerTest : public GameTest {
protected:
    // The script lands between single quotes in YAML, so it must not contain one itself. It
    // replaces the template's Script for step a alone; b and c keep "order { wait 1 mark-self }".
    // Three objects carry the tag Spot, so [Spot] in a script means three targets.
    void StartWith(const std::string& scriptOfA) {
        StartScene("a: { use: step, with: { name: a }, Script: '" + scriptOfA + "' }" + R"(
b: { use: step, with: { name: b } }
c: { use: step, with: { name: c } }
step:
  params: { name: required }
  type: TutorialStepData
  PlayerPrefsKey: "123456789${name}"
  ActivationRequirementNode: "wants-${name}"
  Script: order { wait 1 mark-self }
wants-a: { type: ReceiverNode }
wants-b: { type: ReceiverNode }
wants-c: { type: ReceiverNode }
ask-b: { type: SenderNode, Value: wants-b }
count: { type: IntReceiverNode }
card: { type: CardReceiverNode }
test-compiler: { use: tutorial/compiler, Nodes: [ask-b, wants-b, count, card] }
test-scene:
  type: Template
  RectTransform: {}
  Canvas: {}
  children:
    target: { RectTransform: { Size: [200, 100] }, TagThisGameObject: { Tag: tags/Spot } }
    left: { RectTransform: { Size: [100, 100], Position: [-300, 0] }, TagThisGameObject: { Tag: tags/Spot } }
    right: { RectTransform: { Size: [100, 100], Position: [300, 0] }, TagThisGameObject: { Tag: tags/Spot } }
    overlay:
      use: tutorial/tutorial-overlay
      UITutorialOverlay:
        Steps: { Fallback: a, Items: [a, b, c] }
        TutorialCompilationData: test-compiler
        TutorialIsPlaying: none
)");
    }

    // Fires port 0 in the global scope. Without a value the node gets an empty one, which is how a
    // test sends an absent card.
    static void Pulse(const std::string& node, const Value& value = {}) {
        Assets::Get<Board::Node>(node)->OnPortActivated(Board::Scope::Global, 0, value);
    }

    // Looked up at each call, so it stays right in a test that calls StartWith more than once.
    static Handle<UITutorialOverlay> Overlay() { return Scene::FindComponent<UITutorialOverlay>(); }
    static std::string Running() { return Overlay()->ActiveStep() ? Overlay()->ActiveStep()->Name() : ""; }
};

// The second request for a and the one for c queue up while a runs. When a ends after 1 second,
// its end tries the queued a, which is completed by now, and nothing starts. Asking for b then
// runs b, and its end takes c. The 1.1 seconds let one script of 1 second finish, but not two.
TEST_F(RunnerTest, EachEndTriesOneStepOfTheQueue) {
    StartWith("order { wait 1 mark-self }");
    for (const char* step : {"wants-a", "wants-a", "wants-c"})
        Pulse(step);
    EXPECT_EQ(Running(), "a");
    Advance(1.1);
    EXPECT_EQ(Running(), "") << "the completed step took the turn";
    Pulse("wants-b");
    Advance(1.1);
    EXPECT_EQ(Running(), "c");
}

TEST_F(RunnerTest, AStepThatStopsItselfLeavesNothingBehind) {
    StartWith("order { activate-node [ask-b] all { hand [Spot] focus [Spot] tooltip [aim] } }");
    // The step is stopped from inside its own activate-node action, since ask-b sends to wants-b.
    // The three actions after it must then never show anything. Step b asks for the same node, and
    // the 2 seconds below are longer than its script of 1 second.
    Assets::Get<Board::ReceiverNode>("wants-b")->Subscribe(Board::Scope::Global, [] { Overlay()->StopActive(); });
    Pulse("wants-a");
    Advance(2);
    EXPECT_EQ(Running(), "");
    EXPECT_FALSE(IsVisible("glove") || IsVisible("dimmer") || IsVisible("speech"));
}

TEST_F(RunnerTest, ANodeWaitTakesOnlyALaterAndGreaterValueAndNoAbsentCard) {
    StartWith("first { wait-node-gt [count] 3 wait-card-node [card] [1] }");
    // This 9 would pass the test for more than 3, but it comes before the step starts to wait and
    // must not count.
    Pulse("count", 9);
    Pulse("wants-a");
    // Equal is not greater, so 3 leaves the step waiting, as does the card pulse without a value.
    // The 4 further down ends the wait, and with it the "first" block.
    Pulse("count", 3);
    Pulse("card");
    Step(2);
    EXPECT_EQ(Running(), "a");
    Pulse("count", 4);
    Step();
    EXPECT_EQ(Running(), "");
}

TEST_F(RunnerTest, ADraggingHandSurvivesNoTimeAndALostTarget) {
    // The first drag takes no time at all. The two of 60 are far longer than the test runs, so the
    // script can reach its end here only because the target is destroyed.
    StartWith("order { hand-anim [Spot] [Spot] 0 hand-anim [Spot] [Spot] 60 hand-anim [Spot] [Spot] 60 }");
    Pulse("wants-a");
    WaitFor("glove");
    Advance(1);
    Destroy(FindObject("target"));
    Step(2);
    EXPECT_EQ(Running(), "");
    EXPECT_FALSE(IsVisible("glove"));
}

// The step goes on from a pointer or a highlight when one of its targets goes, and takes all of them down.
TEST_F(RunnerTest, AFollowingActionEndsWhenOneOfItsTargetsIsDestroyed) {
    for (const char* action : {"hand [Spot]", "focus [Spot]", "focus-circle [Spot]"}) {
        StartWith(std::string("order { ") + action + " mark-self }");
        // The mark-self of an earlier round may have left a completed, and a completed step would
        // not start again.
        Assets::Get<TutorialStepData>("a")->ClearCompletionMark();
        const auto overlay = Scene::FindComponent<UIHighlightOverlay>();
        Pulse("wants-a");
        Step(2);
        // A hand shows one pointer for each of the three targets and no highlight, so 3 + 0. A
        // focus shows no pointer, and AtLeastOneActive adds 1 however many highlights there are,
        // so 0 + 1.
        EXPECT_EQ(Scene::FindComponents<UIHand>().size() + overlay->AtLeastOneActive(), action[0] == 'h' ? 3 : 1);
        // Two targets are still there, yet the whole action has to end.
        Destroy(FindObject("left"));
        Step(2);
        EXPECT_EQ(Running(), "") << action;
        // Tells going on from being stopped: the mark is set only if the script got past the
        // action to mark-self.
        EXPECT_TRUE(Assets::Get<TutorialStepData>("a")->IsCompleted()) << action;
        EXPECT_TRUE(Scene::FindComponents<UIHand>().empty()) << action;
        EXPECT_FALSE(overlay->AtLeastOneActive()) << action;
    }
}

TEST_F(RunnerTest, ATooltipThatIsHiddenWhileItWaitsNeverAppears) {
    StartWith("order { while wait 1 do tooltip [aim] while wait 0.05 do tooltip [spell] }");
    Pulse("wants-a");
    // Makes sure that the first tooltip did appear; otherwise the check at the end would also pass
    // if no tooltip ever worked.
    WaitFor("speech/text");
    // Longer than both waits together, 1.05 seconds, so a second tooltip that came up late and
    // stayed would be noticed.
    Advance(2);
    EXPECT_FALSE(IsVisible("speech"));
}

TEST_F(RunnerTest, ThereAreFourHighlightsAndTheDimmerGoesSoonAfterTheLast) {
    StartWith("fail");
    const auto overlay = Scene::FindComponent<UIHighlightOverlay>();
    const auto target = Find<Engine::RectTransform>("target");
    // Each call takes a new place even though the target is the same. The fifth finds all four
    // taken and gets -1.
    for (const int id : {0, 1, 2, 3, -1})
        EXPECT_EQ(overlay->ShowHighlight(*target, 2), id);
    // Ids count from 0 but the material's properties from 1, so id 3 is read from _CornerRadius4.
    // For this target, wider than high, the radius comes out at half the height.
    EXPECT_FLOAT_EQ(overlay->Material->Properties.GetFloat("_CornerRadius4"), target->WorldRect().Size.y / 2);

    Advance(1);
    // Hiding -1, the id of a refused highlight, has to be harmless too.
    for (const int id : {-1, 0, 1, 2, 3})
        overlay->HideHighlight(id);
    // One step after the last highlight is hidden the dimmer is still there, so it goes with a
    // delay and not at once.
    Step();
    EXPECT_TRUE(IsVisible("dimmer"));
    WaitUntilGone("dimmer", 1);
}

// A target turned as the cards of a fanned hand are is spotlit about its own centre, as wide and as high as its corners
// reach, so that none of it lies under the dimmer; an upright one is spotlit as it stands.
TEST_F(RunnerTest, AHighlightTakesATurnedTargetWhole) {
    StartWith("fail");
    const auto overlay = Scene::FindComponent<UIHighlightOverlay>();
    const auto target = Find<Engine::RectTransform>("target");
    const Vec2 center = Vec2(target->WorldCenter());
    // Taken before the turn, so that the expected values below rest on the upright size.
    const Vec2 half = target->WorldRect().Size / 2.0f;
    const int id = overlay->ShowHighlight(*target, 0);
    // The property holds the centre in x and y and half the width and height in z and w.
    EXPECT_EQ(overlay->Material->Properties.GetVector("_Rect1"), Vec4(center, half));

    target->SetLocalRotation(Math::Euler({0, 0, 9}));
    // Updating under the same id keeps the highlight in _Rect1, where the next line reads it.
    overlay->UpdateHighlight(id, *target, 0);
    const Vec4 rect = overlay->Material->Properties.GetVector("_Rect1");
    const float turn = glm::radians(9.0f);
    EXPECT_NEAR(rect.x, center.x, 0.01f);
    EXPECT_NEAR(rect.y, center.y, 0.01f);
    // Half the size of the upright box around the turned rectangle. With halves of 100 and 50 and
    // 9 degrees, the width gives 98.8 + 7.8 = 106.6 and the height 15.6 + 49.4 = 65.0.
    EXPECT_NEAR(rect.z, half.x * std::cos(turn) + half.y * std::sin(turn), 0.01f);
    EXPECT_NEAR(rect.w, half.x * std::sin(turn) + half.y * std::cos(turn), 0.01f);
}

TEST_F(RunnerTest, AMistakeInAScriptIsToldWithItsLine) {
    StartWith("fail");
    const auto compiler = Assets::Get<TutorialCompilationData>("test-compiler");
    // The node cases name nodes that do exist but are of another type: count takes whole numbers
    // and wants-b receives, so a lookup has to match the type as well as the name.
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "Unknown action: jump"},
        {"hand [Spot] 1", "No overload found for action hand"},
        {"wait [1]", "String value 1 is not a float"},
        {"pause-game 1", "Expression (Action) pause-game 1 should have no arguments"},
        {"wait-node-gt [count]", "Expression (Action) wait-node-gt count should have exactly 2 arguments"},
        {"hand-anim [Spot] 1", "Expression (Action) hand-anim Spot 1 should have exactly 3 arguments"},
        {"show-screen [Attic]", "There is no screen 'Attic'\n\nAvailable screens:\n- HomeScreen\n"},
        {"wait-node [count]", "No receiver node named count"},
        {"activate-node [wants-b]", "No sender node named wants-b"},
        {"wait-card-node [count] [1]", "No node named count"},
        {"tooltip [nothing]", "There is no text 'nothing' in Tutorial"},
    };
    for (const auto& [action, message] : cases) {
        // The action under test stands on the third line, hence "3| ". The line before it has to
        // compile, which also shows that homescreen finds HomeScreen whatever the case of its
        // letters.
        const auto mistake = compiler->FindMistake("order {\nshow-screen [homescreen]\n" + action + "\n}");
        EXPECT_THAT(mistake, testing::Optional(testing::AllOf(HasSubstr(message), HasSubstr("3| " + action))));
    }
    // Capitals become small, the dot and the hyphen become underscores, and the exclamation mark
    // is dropped.
    EXPECT_EQ(TutorialConventions::TooltipKeyToVoiceLineId("Intro.Hello-World!"), "intro_hello_world");
}

// The script's own actions, then the tutorial's: the list that a mistake shows is the whole table, in its order.
TEST_F(RunnerTest, AMistakeListsEveryActionOfTheTable) {
    StartWith("fail");
    const auto mistake = Assets::Get<TutorialCompilationData>("test-compiler")->FindMistake("jump");
    ASSERT_TRUE(mistake.has_value());
    const std::string_view heading = "Available actions:\n";
    const auto at = mistake->find(heading);
    ASSERT_NE(at, std::string::npos) << *mistake;
    std::string listed = mistake->substr(at + heading.size());
    // The list ends at a blank line if more text follows. Keeping one of the two newlines leaves
    // the last entry ending like the others, as the expected text does.
    if (const auto end = listed.find("\n\n"); end != std::string::npos)
        listed.resize(end + 1);
    std::string expected;
    // The comparison is exact, so an action that is added, removed or moved in the table needs the
    // same change here.
    for (const char* name : {"wait",
                             "wait-event",
                             "send-event",
                             "disable",
                             "wait-enabled",
                             "check-enabled",
                             "wait-text-input",
                             "wait-variable-gt",
                             "with-false",
                             "fail",
                             "hand",
                             "focus",
                             "focus-circle",
                             "tooltip",
                             "tooltip-can-close",
                             "hand-anim",
                             "wait-screen",
                             "show-screen",
                             "on-screen",
                             "mark-self",
                             "disable-button",
                             "disable-buttons-except",
                             "wait-button",
                             "pause-game",
                             "wait-node",
                             "activate-node",
                             "wait-card-node",
                             "wait-node-gt"})
        expected += Format("- {}\n", name);
    EXPECT_EQ(listed, expected);
}

TEST_F(RunnerTest, TheDataCheckCompilesEveryScript) {
    Options.CheckData = true;
    Options.ExtraData = {{"test.yaml", R"(
broken: { type: TutorialStepData, PlayerPrefsKey: "0123456789", Script: "wait 1 wait 2" }
other-overlay: { use: tutorial/tutorial-overlay, UITutorialOverlay: { Steps: { Fallback: broken, Items: broken } } }
)"}};
    App::Game game(Options);
    EXPECT_THROW(game.CheckData(), Exception);
    EXPECT_TRUE(Logged.Take("The script of 'broken' (test.yaml:2) does not compile: Parser failed"));
}

TEST_F(RunnerTest, TheDataCheckRefusesHolesInTheStepsAndTheHelpBook) {
    // A field that is left out stops the load before the checks, so it comes by itself.
    const std::pair<const char*, List<std::string>> cases[] = {
        {R"(
needy: { type: TutorialStepData, PlayerPrefsKey: "0123456789", Script: fail, RequireCompletionOf: [none] }
holey: { type: TutorialStepCollectionData, Fallback: needy, Items: [needy, none] }
empty-chapter: { type: AlmanacData, Header: Help/matches, Icon: icons/battle, Tabs: [] }
holey-chapter: { type: AlmanacData, Header: Help/matches, Icon: icons/battle, Tabs: [none] }
empty-book: { type: AlmanacCollectionData, Fallback: help/matches, Items: [] }
holey-book: { type: AlmanacCollectionData, Fallback: help/matches, Items: [help/matches, none] }
)",
         {"test.yaml:2: RequireCompletionOf has an unset entry [needy", "test.yaml:3: Items has an unset entry [holey",
          "test.yaml:4: A chapter needs at least one page, and none may be unset [empty-chapter",
          "test.yaml:5: A chapter needs at least one page, and none may be unset [holey-chapter",
          "test.yaml:6: The help book needs at least one chapter, and none may be unset [empty-book",
          "test.yaml:7: The help book needs at least one chapter, and none may be unset [holey-book"}},
        {"no-default: { type: AlmanacService, DefaultTab: none }",
         {"test.yaml:1: AlmanacService needs 'DefaultTab' in 'no-default'"}},
    };
    Options.CheckData = true;
    for (const auto& [data, mistakes] : cases) {
        // Each case replaces the extra data and builds a new game, so the mistakes of one cannot
        // turn up in the next.
        Options.ExtraData = {{"test.yaml", data}};
        App::Game game(Options);
        EXPECT_THROW(game.CheckData(), Exception);
        // All mistakes of a case must come out of one check, each told exactly once, so the check
        // may not stop at the first.
        for (const std::string& mistake : mistakes)
            EXPECT_EQ(Logged.Take(mistake), 1) << mistake;
    }
}

} // namespace
