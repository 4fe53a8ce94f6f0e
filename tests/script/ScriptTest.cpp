/*
 * Compiles small scripts against a test host and runs them by hand, checking the order in which
 * actions are entered, updated and exited, the compile errors, and the effects on scene objects.
 * The Step action appends to a trace shared by the whole run, which the tests compare as text. A
 * script follows a fixed cycle: Enter compiles and enters it, the test calls Update as often as it
 * needs, and OnExit releases what the script still holds.
 */
#include "base/Quote.h"
#include "framework/FrameworkTypes.h"
#include "script/GameObjectFindUtils.h"
#include "script/actions/ObjectActions.h"
#include "script/actions/StateActions.h"
#include "script/actions/WidgetActions.h"
#include "script/compiler/BaseScriptCompilationData.h"
#include "script/compiler/CompilerException.h"
#include "script/execution/ControlFlow.h"
#include "support/EngineTest.h"

using namespace HVUtils;
using namespace HVUtils::Scripting;
using enum ExecutionStatus;

namespace {

// Shared by the steps of a run through PerRun, so the order between different steps is visible in
// one string.
struct Trace {
    std::string Text;
};

/// Writes "+name", "name" and "-name" as it is entered, updated and exited. It ends at update |n|, failing if n < 0.
class Step final : public IExecutable {
public:
    // Scripts pass numbers as floats; the count is cut to a whole number.
    Step(std::string name, float updates) : _name(std::move(name)), _updates(static_cast<int>(updates)) {}

    void OnEnter() override {
        // Constructs such as repeat enter the same object again, so the count has to start over
        // here and not only in the constructor.
        _done = 0;
        PerRun<Trace>().Text += "+" + _name + " ";
    }

    ExecutionStatus Update() override {
        PerRun<Trace>().Text += _name + " ";
        // With n = -2 the first update gives 1 < 2, so InProgress; the second gives 2 < 2, which
        // is false, and the sign selects Fail. A count of 0 fails at the first update.
        return ++_done < std::abs(_updates) ? InProgress : _updates > 0 ? Success : Fail;
    }

    void OnExit() override { PerRun<Trace>().Text += "-" + _name + " "; }

private:
    std::string _name;
    int _updates;
    int _done = 0;
};

// Adds test actions to the built-in ones. The name "s" is registered twice, and the arguments in
// the script select the overload.
class Host final : public BaseScriptCompilationData {
    void InitActions() override {
        BaseScriptCompilationData::InitActions();
        AddActionDefinition(
            "s", [](std::string name, float n) { return MakeRef<ActionOf<Step, std::string, float>>(name, n); });
        // 99 updates is more than any test here performs, so a step without a number stays in
        // progress until it is exited.
        AddActionDefinition("s",
                            [](std::string name) { return MakeRef<ActionOf<Step, std::string, float>>(name, 99); });
        AddActionDefinition("jump-up", [](TagArgument tag) {
            return MakeRef<MoveTransform>(tag->ToComponentSelector<Transform>(), Vec3(0), Vec3(0, 5, 0), 0);
        });
    }
};

struct ScriptTest : EngineTest {
    ScriptTest() {
        RegisterFrameworkTypes(Types());
        Types().Add<Host, Binding::BoolVariable, Binding::IntVariable>();
        // The two buttons share the Menu tag, so a test selects one of them with Menu#play. The
        // pebble is a template outside the scene: nothing carries its tag until a test
        // instantiates it.
        Open(R"(
host: { type: Host, TagIndex: tags, Variables: [open, score], Events: [bell, named] }
tags: { type: TagTable, Entries: [Menu, Field, Pebble] }
open: { type: BoolVariable, InitialValue: true }
score: { type: IntVariable }
bell: { type: GameEvent }
named: { type: StringGameEvent }
scene:
  type: Template
  RectTransform: {}
  Canvas: {}
  children:
    play: { Button: {}, TagThisGameObject: { Tag: tags/Menu } }
    close: { Button: {}, TagThisGameObject: { Tag: tags/Menu } }
    name: { TextInput: { Label: ^text }, TagThisGameObject: { Tag: tags/Field }, children: { text: { Label: {} } } }
pebble: { type: Template, TagThisGameObject: { Tag: tags/Pebble } }
)");
    }

    // Returns a script that has been entered but not updated. The caller must call OnExit to undo
    // what it changed. Compile errors leave as exceptions before anything is entered.
    static Ref<IExecutable> Enter(std::string_view source) {
        const Ref<IExecutable> script = Assets::Get<Host>("host")->Compile(source)->CreateExecutable();
        script->OnEnter();
        return script;
    }
};

TEST_F(ScriptTest, ConstructsEnterUpdateAndExitTheirChildrenInOrder) {
    // A bar ends each frame, and what follows the last bar comes from OnExit. `order` enters its
    // next child within the same update, while `repeat` enters its child again at once but updates
    // it only in the next frame. `all` and `first` enter and update their children from last to
    // first. In the `all` case, c ends in frame one, b fails in frame two before a gets its turn,
    // and a is exited only at the end. `while` does not restart a finished body, but keeps
    // updating its condition.
    const std::pair<const char*, const char*> cases[] = {
        {"order { s [a] 1 s [b] 2 }", "+a a -a +b b | b -b | Success"},
        {"order { fail s [a] }", "| Fail"},
        {"try { s [a] -1 s [b] 1 s [c] }", "+a a -a +b b -b | Success"},
        {"all { s [a] s [b] -2 s [c] 1 }", "+c +b +a c -c b a | b -b | -a Fail"},
        {"first { s [a] 1 s [b] 1 }", "+b +a b -b | -a Success"},
        {"while s [c] 3 do s [a] 1", "+c c +a a -a | c | c | -c Success"},
        {"while s [c] do s [a] -1", "+c c +a a -a | -c Fail"},
        {"while s [c] 1 do s [a]", "+c c | -c Success"},
        {"while s [c] do s [a]", "+c c +a a | c a | c a | -a -c InProgress"},
        {"repeat s [a] 2", "+a a | a -a +a | a | -a InProgress"},
        {"maybe repeat s [a] -1", "+a a | -a Success"},
    };
    for (const auto& [source, expected] : cases) {
        const Ref<IExecutable> script = Enter(source);
        ExecutionStatus status = InProgress;
        // The limit of three frames ends scripts that would run on, which then report InProgress.
        for (int frame = 0; frame < 3 && status == InProgress; ++frame) {
            status = script->Update();
            PerRun<Trace>().Text += "| ";
        }
        // Called for finished scripts too: children that were still running when the result was
        // decided are exited here.
        script->OnExit();
        // Emptying the trace while reading it keeps one case from leaking into the next.
        EXPECT_EQ(std::exchange(PerRun<Trace>().Text, {}) + ToText(status), expected) << source;
    }
}

TEST_F(ScriptTest, CompileErrorsNameTheLineAndWhatWouldHaveBeenValid) {
    const std::pair<const char*, const char*> cases[] = {
        {"order {\n  jump\n}", "Unknown action: jump\n\n2|   jump\n\nAvailable actions:\n- wait\n- wait-event\n"},
        {"wait", "Expression (Action) wait  should have exactly one argument"},
        {"wait [1]", "String value 1 is not a float"},
        {"s", "No overload found for action s"},
        {"disable [x#y]", "There is no object 'x' in tags\n\n1| disable [x#y]\n\nAvailable objects:\n\t-Menu\n"},
        {"disable 5", "String expected, but got 5 "},
        {"send-event [named]", "GameEvent named should be a basic GameEvent without arguments."},
        {"wait-event [x]", "There is no GameEvent x\n\n1| wait-event [x]\n\nAvailable "
                           "HVUtils.Events.BaseGameEvent(s):\n- bell\n- named\n"},
        {"with-false [x]",
         "There is no Variable x\n\n1| with-false [x]\n\nAvailable HVUtils.Binding.Variable(s):\n- open\n- score\n"},
        {"disable-buttons-except", "Expression (Action) disable-buttons-except  should have exactly one argument"},
        {"with-false [score]", "Variable 'score' is not a boolean variable"},
        {"wait-variable-gt [open] 1", "Variable 'open' is not a number variable"},
    };
    // Errors tied to a place in the source arrive as CompilerException and are formatted with the
    // quoted line; ArgumentError carries just its message. If nothing is thrown, the message stays
    // empty and the comparison fails. The expected texts are only the beginnings of the messages.
    for (const auto& [source, expected] : cases) {
        std::string message;
        try {
            Enter(source);
        } catch (const CompilerException& error) {
            message = error.Format(source);
        } catch (const ArgumentError& error) {
            message = error.what();
        }
        EXPECT_THAT(message, testing::StartsWith(expected));
    }

    // A long line is shown cut, as is the value that it quotes.
    const std::string value(100000, 'j');
    const std::string source = "disable [" + value + "]";
    try {
        Enter(source);
        ADD_FAILURE() << "compiled";
    } catch (const CompilerException& error) {
        // The quoted line has the same limit as the quoted value, but its first 9 characters are
        // "disable [", so it shows 9 fewer of the j's.
        const std::string cut = value.substr(0, MostQuoted);
        EXPECT_THAT(error.Format(source),
                    testing::StartsWith("There is no object '" + cut + "…' in tags\n\n1| disable [" + cut.substr(9) +
                                        "…\n\nAvailable objects:"));
    }
}

TEST_F(ScriptTest, HoldsButtonsObjectsAndVariablesForAsLongAsItWaits) {
    const auto script =
        Enter("first { disable-buttons-except [Menu#play] disable [Field] with-false [open] wait-button [Menu#play] }");
    const auto open = Assets::Get<Binding::BoolVariable>("open");
    // Switching the object back on after the script was entered shows that Update hides it again,
    // so hiding once in OnEnter would not be enough. The second argument lets Find return inactive
    // objects, which it otherwise passes over.
    Scene::Find("name", true)->SetActive(true);
    EXPECT_EQ(script->Update(), InProgress);
    EXPECT_FALSE(Scene::Find("name") || open->Value() || Find<Engine::Button>("close")->IsInteractable());

    // The click only raises an event; the script reports it at its next update.
    Find<Engine::Button>("play")->Clicked.Raise();
    EXPECT_EQ(script->Update(), Success);
    script->OnExit();
    for (const char* line : {"[WaitButtonClickExecutable] Waiting click on ", "[WaitButtonClickExecutable] Click on ",
                             "[WaitButtonClickExecutable] No longer waiting click on "})
        EXPECT_EQ(Logged.Count(Format("{}{}", line, Find<Engine::Button>("play"))), 1) << line;
    // Leaving the script must restore the object, the variable and the other button.
    EXPECT_TRUE(Scene::Find("name") && open->Value() && Find<Engine::Button>("close")->IsInteractable());
}

TEST_F(ScriptTest, WaitsEndWhenWhatTheyWaitForHappens) {
    // Each wait in the order is satisfied by one entry of `steps`, which runs after an update that
    // must still be in progress. A wait of -1 is not over in the update right after it is entered,
    // so the first entry advances a frame. The second is empty because the script sends the bell
    // to itself: the wait for it ends one update later, while s [x] keeps the other branch
    // running.
    const auto script = Enter("order { wait -1 first { order { send-event [bell] s [x] } wait-event [bell] }"
                              " wait-variable-gt [score] 3 wait-text-input [Field] wait-enabled [Pebble]"
                              " check-enabled [Pebble] }");
    const std::function<void()> steps[] = {
        [&] { EngineTest::Step(); },
        [] {},
        [] { Assets::Get<Binding::IntVariable>("score")->SetValue(3); },
        [] { Find<Engine::TextInput>("name")->SetText("x"); },
        [] { Destroy(Instantiate(Assets::Get<GameObject>("pebble"))); },
    };
    for (const auto& step : steps) {
        EXPECT_EQ(script->Update(), InProgress);
        step();
    }
    EXPECT_EQ(script->Update(), Fail);
    script->OnExit();
}

TEST_F(ScriptTest, AMoveOfNoDurationIsAtItsEndAtOnce) {
    // The pebble must exist before the script runs, since the action finds it by its tag.
    const auto pebble = Instantiate(Assets::Get<GameObject>("pebble"));
    const auto script = Enter("jump-up [Pebble]");
    // One update without any time passing must already place the object at the end position.
    script->Update();
    EXPECT_EQ(pebble->GetTransform().Position(), Vec3(0, 5, 0));
    script->OnExit();
}

TEST_F(ScriptTest, APerItemRunExitsEachChildOnceAndStartsAfreshOnReEntry) {
    const Tags::TagTableLookup menu(Assets::Get<Tags::TagTable>("tags")->GetEntryByName("Menu"));
    // Makes one child per object with the tag: play succeeds at its first update and close fails
    // at its second. The leading :: is needed because plain Step here names the member function of
    // EngineTest.
    const auto run = ObservableSelectorExecutable<GameObject>::WaitAll(
        menu.ToGameObjectSelector(),
        [](const Handle<GameObject>& item) { return MakeRef<::Step>(item->Name(), item->Name() == "play" ? 1 : -2); });
    run->OnEnter();
    // Hiding the object takes it out of the selection while its child is running, so the exit that
    // follows meets a child whose item is already gone.
    Scene::Find("close")->SetActive(false);
    run->OnExit();
    // Both objects have to be active again for the second run to pick them up.
    Scene::Find("close", true)->SetActive(true);

    PerRun<Trace>().Text.clear();
    run->OnEnter();
    EXPECT_EQ(run->Update(), InProgress);
    EXPECT_EQ(run->Update(), Fail);
    run->OnExit();
    // Unlike `all`, this runs its children in the order of the selected objects. Close needs two
    // updates again, so nothing was carried over from the first run.
    EXPECT_EQ(PerRun<Trace>().Text, "+play +close play -play close close -close ");
}

TEST_F(ScriptTest, ADestroyedItemIsUpdatedOnceMoreBeforeItsChildIsExited) {
    const Tags::TagTableLookup menu(Assets::Get<Tags::TagTable>("tags")->GetEntryByName("Menu"));
    const auto run = ObservableSelectorExecutable<GameObject>::WaitAll(
        menu.ToGameObjectSelector(), [](const Handle<GameObject>& item) { return MakeRef<::Step>(item->Name(), 99); });
    run->OnEnter();
    EXPECT_EQ(run->Update(), InProgress);
    Destroy(Scene::Find("close"));
    EXPECT_EQ(run->Update(), InProgress);
    EXPECT_EQ(run->Update(), InProgress);
    run->OnExit();
    // After the destruction, close is updated once more and exited before play has its third
    // update. Code in a child must therefore cope with its object having been destroyed.
    EXPECT_EQ(PerRun<Trace>().Text, "+play +close play close play close -close play -play ");
}

TEST_F(ScriptTest, AHostCanFindAnObjectAndHideItUntilAWaitFails) {
    using namespace GameObjectFindUtils;
    EXPECT_FALSE(TryGetObjectByNameWithComponent<Engine::Button>("nobody"));
    EXPECT_TRUE(Logged.Take("Object not found: nobody"));
    // The object exists but holds a TextInput and no Button, which is logged differently from an
    // unknown name.
    EXPECT_FALSE(TryGetObjectByNameWithComponent<Engine::Button>("name"));
    EXPECT_TRUE(Logged.Take("Object name does not have a component"));

    const Handle<GameObject> play = TryGetObjectByNameWithComponent<Engine::Button>("play")->GetGameObject();
    // Built directly from executables, without a host or a compiled script. The wait is what ends
    // the group, as hiding the object does not finish by itself.
    WaitFirstParallelExecutable script({MakeRef<DisableGameObjectExecutable>(play), WaitTimeExecutable::FailAfter(-1)});
    script.OnEnter();
    EXPECT_EQ(script.Update(), InProgress);
    EXPECT_FALSE(play->IsActiveSelf());
    // The wait needs a frame to pass, even with a negative duration.
    Step();
    EXPECT_EQ(script.Update(), Fail);
    script.OnExit();
    // The object comes back on exit even though the group failed.
    EXPECT_TRUE(play->IsActiveSelf());
}

} // namespace
