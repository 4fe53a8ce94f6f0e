/*
 * Pins the exact wording of messages that the game logs, throws while compiling a tutorial script,
 * or reports when its data is checked. The single test starts one board with the assets the cases
 * need, then runs a table of actions paired with expected texts. Logs, Compiling and Checking each
 * turn one source of messages into a plain string, so that the table can compare them alike. When
 * an action yields something other than one message, the helpers return a text that tells so, and
 * the comparison fails with it.
 */
#include "app/GameTypes.h"
#include "base/Quote.h"
#include "engine/os/Platform.h"
#include "script/GameObjectFindUtils.h"
#include "script/compiler/CompilerException.h"
#include "script/parsing/ParserException.h"
#include "support/BoardTest.h"
#include "toolkit/utils/ConditionUtils.h"
#include "tutorial/actions/TutorialCompilationData.h"
#include "tutorial/steps/TutorialStepData.h"

namespace {

using HVUtils::Parsing::ParserException;
using HVUtils::Scripting::CompilerException;

struct MessageTextTest : BoardTest {
    MessageTextTest() { App::RegisterGameTypes(Types()); }

    /// The one warning or error that `provoke` logs.
    std::string Logs(const std::function<void()>& provoke) {
        // Entries from earlier cases may still be there, so the count before the call serves as
        // the mark.
        const std::size_t before = Logged.Entries().size();
        provoke();
        const auto& entries = Logged.Entries();
        // Two lines, no line, or one line below a warning all end here; a lone info line reads "1
        // lines logged".
        if (entries.size() != before + 1 || entries.back().Level < LogLevel::Warning)
            return Format("{} lines logged", entries.size() - before);
        // Copied before Take is called, so the result does not hang on the log's own entry.
        const std::string said = entries.back().Message;
        Logged.Take(said);
        return said;
    }

    /// What compiling a tutorial's script says: the message and the lines shown below it, without the help text.
    static std::string Compiling(const std::string& source) {
        try {
            // Needs a started board that holds an asset named compiler.
            Assets::Get<Tutorial::TutorialCompilationData>("compiler")->Compile(source);
        } catch (const CompilerException& error) {
            const std::string shown = error.Format(source);
            // The help text stands last, after two separating characters, hence the extra 2 taken
            // off the length.
            return error.HelpText.empty() ? shown : shown.substr(0, shown.size() - error.HelpText.size() - 2);
        } catch (const ParserException& error) {
            return error.Format(source);
        } catch (const ArgumentError& error) {
            // This error has no Format that takes the source, so its cases in the table show no
            // script line below the message.
            return error.what();
        }
        // Success gets a word of its own, so a script that wrongly compiles shows up plainly in
        // the comparison.
        return "compiled";
    }

    /// The one mistake that the check of the data finds, without the file and line before it and the asset after it.
    std::string Checking(const std::string& yaml) {
        // The counter gives each call its own path, 1/test.yaml, then 2/test.yaml, so one check
        // does not load over the file of another.
        const std::string mistakes = TryLoad({{Format("{}/test.yaml", ++_folders), yaml}});
        // No mistake, or several on separate lines, is handed back uncut, so that the failed
        // comparison shows what was found.
        if (mistakes.empty() || mistakes.find('\n') != std::string::npos)
            return mistakes;
        // The message starts after the first ": " and stops at the last " [". The last one is
        // needed because a message can itself open with a bracket, as "[TextController] Receiver
        // is not set in caption" does.
        const std::size_t from = mistakes.find(": ") + 2;
        return mistakes.substr(from, mistakes.rfind(" [") - from);
    }

private:
    int _folders = 0;
};

// A message whose words the game gives stands so, word for word. What it shows of the data stands plain, without
// marks, and is cut and made valid and printable all the same.
TEST_F(MessageTextTest, AMessageReadsAsTheGameGivesIt) {
    // The names matter, since the expected texts quote them. The event named is listed with the
    // compiler but carries a string, which send-event refuses, and count is listed as a node
    // although wait-node, activate-node and wait-card-node report none by that name. The entry
    // hello has texts but no voice line.
    Start(R"(
tags: { type: TagTable, Entries: [Spot, TutorialOverlay, HighlightOverlay] }
T: { type: StringTable, Entries: { hello: { en: Hello, ru: Привет } } }
count: { type: IntReceiverNode }
bell: { type: GameEvent }
named: { type: StringGameEvent }
score: { type: IntVariable }
compiler:
  type: TutorialCompilationData
  TagIndex: tags
  TutorialOverlay: tags/TutorialOverlay
  HighlightOverlay: tags/HighlightOverlay
  LocalizationTable: T
  Nodes: [count]
  Events: [bell, named]
  Variables: [score]
link: { type: DeepLinkParamNode, Param: SCREEN }
step: { type: TutorialStepData, PlayerPrefsKey: "0123456789", Script: fail, MarkCompletionOf: [none] }
button: { type: ButtonSenderNode }
Quit: { type: Template, RectTransform: {}, Button: {}, UIEventOnButtonClick: {} }
Close: { type: Template, RectTransform: {}, ButtonController: { Node: button } }
)");
    OrderedMap<std::string, float> counters;
    // Only a is known, so "a > = 3" fails for its split operator, while "missing<1" is well formed
    // and fails for its parameter.
    counters["a"] = 2;
    // Creating the object and the step after it run inside one Logs call, so the message counts
    // whichever of the two brings it out.
    const auto start = [&](const char* name) {
        return Logs([=, this] {
            Instantiate(Assets::Get<GameObject>(name));
            Step();
        });
    };
    // Far longer than MostQuoted, so the name in the message must be cut and end in an ellipsis.
    const std::string longName(100000, 'n');

    const std::pair<std::function<std::string()>, std::string> cases[] = {
        {[&] { return start("Quit"); }, "[UIEventOnButtonClick] Missing event in Quit"},
        {[&] { return start("Close"); }, "[ButtonController] Missing button in Close"},
        {[&] { return Checking("holder: { type: Template, RectTransform: {}, PrefabContainerController: {} }"); },
         "[GameObjectReceiverNode] Receiver is not set in holder"},
        {[&] { return Checking("caption: { type: Template, RectTransform: {}, Label: {}, TextController: {} }"); },
         "[TextController] Receiver is not set in caption"},
        {[&] { return Logs([] { Engine::Platform::ActivateDeepLink("tarnwick://app?x=1"); }); },
         "[DeepLinkParamNode] missing deeplink param SCREEN in url tarnwick://app?x=1"},
        {[&] { return Logs([&] { ConditionUtils::Check("a > = 3", counters); }); },
         "Invalid expression condition a > = 3"},
        {[&] { return Logs([&] { ConditionUtils::Check("missing<1", counters); }); },
         "Invalid parameter missing in condition missing<1"},
        {[&] { return Compiling("jump"); }, "Unknown action: jump\n\n1| jump"},
        {[&] { return Compiling("order {\n\tjump\n}"); }, "Unknown action: jump\n\n2| \tjump"},
        {[&] { return Compiling("wait 1 wait\t2"); },
         "Parser failed to parse the whole document. TODO: Write descriptive error)\n\n1| wait\t2"},
        {[&] { return Compiling("hand [Spot] 1"); }, "No overload found for action hand\n\n1| hand [Spot] 1"},
        {[&] { return Compiling("wait [1]"); }, "String value 1 is not a float"},
        {[&] { return Compiling("maybe wait [x]"); }, "String value x is not a float"},
        {[&] { return Compiling("wait-event [x]"); }, "There is no GameEvent x\n\n1| wait-event [x]"},
        {[&] { return Compiling("with-false [x]"); }, "There is no Variable x\n\n1| with-false [x]"},
        {[&] { return Compiling("send-event [named]"); },
         "GameEvent named should be a basic GameEvent without arguments."},
        {[&] { return Logs([] { HVUtils::Scripting::GameObjectFindUtils::TryFindObjectByName("nobody"); }); },
         "Object not found: nobody"},
        {[&] { return Compiling("wait-node [count]"); }, "No receiver node named count"},
        {[&] { return Compiling("activate-node [count]"); }, "No sender node named count"},
        {[&] { return Compiling("wait-card-node [count] [1]"); }, "No node named count"},
        {[&] { return Logs([] { Compiling("tooltip [hello]"); }); }, "Missing voice line for hello"},
        {[&] { return Logs([] { Assets::Get<Tutorial::TutorialStepData>("step")->MarkOthersAsCompleted(); }); },
         "Cannot mark other step as completed because its null, check MarkCompletionOf of step"},
        {[&] { return Checking("won: { type: AnalyticsEvent, EventName: \"won_{level}\" }"); },
         "Argument of event won is not defined in parameter list"},
        // What comes from outside stands bare, but cut, valid, and unable to steer, reorder or hide the line.
        {[&] { return Logs([&] { HVUtils::Scripting::GameObjectFindUtils::TryFindObjectByName(longName); }); },
         "Object not found: " + std::string(MostQuoted, 'n') + "…"},
        {[&] {
             // The name mixes a right-to-left override, a byte that is not valid UTF-8 and an
             // escape character. The first and last become question marks, the bad byte becomes
             // U+FFFD, and the printable rest of the escape sequence stays.
             return Logs([] { HVUtils::Scripting::GameObjectFindUtils::TryFindObjectByName("a\u202Eb\xff\x1b[2Jc"); });
         },
         "Object not found: a?b\uFFFD?[2Jc"},
    };
    for (const auto& [provoke, text] : cases)
        EXPECT_EQ(provoke(), text);
}

} // namespace
