/*
 * Runs small screens, written as YAML, through the game's UI and checks what a player would read
 * after presses, taps and typing. Each test adds its own nodes and a test-scene to the shared Kit,
 * then drives the scene by object path. Values go both ways: receivers bring node values to
 * labels, toggles and fields, and senders carry input back to nodes. The restart test also relies
 * on stored preferences outliving a second Start.
 */
#include "engine/os/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "support/GameTest.h"

namespace {

using ScreenTest = GameTest;

// Shared prefabs for the scenes below. Its screen points NodeGraphInitializer at an entry called
// graph, which this text does not define, so whatever loads the scene has to supply it.
const std::string Kit = R"(
screen: { params: {}, type: Template, use: catalogue-loader, NodeGraphInitializer: { Graph: graph }, Connection: {},
          TcpConnectionBehavior: {}, RectTransform: {}, Canvas: {}, ColumnLayout: { Padding: 60, Spacing: 30 } }
$bar: { RectTransform: { Size: [0, 140] }, Image: { Color: "#3f7d35" } }
$caption: { RectTransform: { Size: [0, 140] }, Label: { Size: 60 } }
)";

// Two string lists take turns behind one array node, depending on the toggle which. Rows are
// copies of one template, so item-button and names serve several rows at once and only the scope
// tells the rows apart.
TEST_F(ScreenTest, PooledItemsShowAndSendInTheirOwnScopes) {
    StartScene(Kit + R"(
which: { type: ToggleNode }
long: { type: ConditionNode, From: { Condition: which.On, Value: { type: StringArrayNode, Value: [Bud, Pip, Leo] } } }
short: { type: ConditionNode, From: { Condition: which.Off, Value: { type: StringArrayNode, Value: [Wisp] } } }
names: { type: ArrayNode, From: [long, short] }
item-button: { type: ButtonSenderNode }
picked:
  type: ConditionNode
  From: { Condition: item-button.Clicked, Value: names.Instance }
  Output: { type: GlobalNode, Output: { type: MemoryNode.Set, Output: picked-text } }
picked-text: { type: StringReceiverNode }

test-scene:
  use: screen
  children:
    swap: { use: $bar, Button: {}, ButtonController: { Node: { Clicked: which.Toggle } } }
    picked: { use: $caption, TextController: { Receiver: picked-text } }
    list:
      ColumnLayout: { Spacing: 20 }
      ArrayController: { Node: names, Template: ^item, PreallocatePoolSize: 2 }
      children:
        item:
          use: $bar
          SimpleButton: {}
          ButtonController: { Node: item-button }
          ScaleAnimationController: { Receiver: { From: item-button.Pressed } }
          RowLayout: { Equal: true }
          children:
            number: { use: $caption, TextController: { Receiver: { From: names.Index } } }
            name: { use: $caption, TextController: { Receiver: { From: names.Instance } } }
            held: { use: $caption, Label: { Text: held }, GameObjectController: { Receiver: { From: item-button.Pressed } } }
)");
    EXPECT_EQ(TextOf("list"), "1 | Bud | 2 | Pip | 3 | Leo");

    // Pressing the second row must touch that row alone: held appears after Pip and nowhere else,
    // and item[1] grows to 1.1. Object indexes count from 0 while the Index text counts from 1, so
    // item[1] is the row that reads 2.
    Press(Target::Text("Pip", "list"));
    Advance(1);
    Screenshot("pooled-list");
    EXPECT_EQ(TextOf("list"), "1 | Bud | 2 | Pip | held | 3 | Leo");
    EXPECT_NEAR(FindObject("list/item[1]")->GetTransform().LocalScale().x, 1.1, 0.01);
    Release();
    // The button is up again by now, yet the text remains: MemoryNode.Set keeps the last picked
    // name, and GlobalNode lifts it out of the row's scope so that the caption outside the list
    // can show it.
    EXPECT_EQ(TextOf("picked"), "Pip");

    // The toggle goes off, so the array swaps three names for one. Tapping row 0 must send Wisp
    // and not the Bud that the row showed before.
    Tap("swap");
    Tap("list/item[0]");
    EXPECT_EQ(TextOf("list"), "1 | Wisp");
    EXPECT_EQ(TextOf("picked"), "Wisp");

    // Growing from one row back to three has to reuse the rows that were put away. The pool starts
    // with two, so a third is made once; a leak would leave more than 1 + 3 children.
    Tap("swap");
    EXPECT_EQ(TextOf("list"), "1 | Bud | 2 | Pip | 3 | Leo");
    EXPECT_EQ(FindObject("list")->GetTransform().ChildCount(), 4) << "the template and three items";
}

TEST_F(ScreenTest, AToggleAndATextFieldSurviveARestart) {
    StartScene(Kit + R"(
is-on: { type: ReceiverNode, From: [{ type: PlayerPrefsBoolGetterNode, Key: Test, Default: true }, switched] }
switched: { type: SenderNode, Value: { type: PlayerPrefsBoolSetterNode, Key: Test } }
remember: { type: PlayerPrefsBoolSetterNode, Key: TestSettled }
settled: { type: DelayNode, From: { type: InitNode }, Out: remember }

test-scene:
  use: screen
  children:
    switch: { use: $bar, Toggle: {}, ToggleController: { Receiver: is-on, Sender: switched } }
    field:
      use: $bar
      TextInput: { Label: ^text }
      TextInputController:
        Receiver: { From: { type: PlayerPrefsStringGetterNode, Key: TestName } }
        Sender: { Value: { type: PlayerPrefsStringSetterNode, Key: TestName } }
      children: { text: { Label: { Plain: true } } }
)");
    // Nothing is stored under Test yet, so the getter's Default applies. After the tap the stored
    // value is false, and the restart below must prefer it to that Default.
    EXPECT_TRUE(Find<Engine::Toggle>("switch")->IsOn());
    Tap("switch");
    Tap("field");
    Type("Bob");

    Start();
    EXPECT_EQ(Engine::Preferences::GetInt("TestSettled"), 1);
    EXPECT_FALSE(Find<Engine::Toggle>("switch")->IsOn());
    EXPECT_EQ(TextOf("field"), "Bob");
    // A second tap turns the toggle on again, and the setter stores true as the integer 1.
    Tap("switch");
    EXPECT_EQ(Engine::Preferences::GetInt("Test"), 1);
}

// What the game puts in a field stays as it is, and is what the field sends: a melon that no face of the font draws, a
// joiner and a length past the field's greatest. Only what the player types is filtered.
TEST_F(ScreenTest, AFieldKeepsAndSendsTheTextThatItIsGiven) {
    const std::string given = "Ab🍉👨‍👩 and more than ten";
    // The text passes through Format, hence the doubled braces; the single pair in the first line
    // takes the given string.
    StartScene(Kit + Format(R"(
given: {{ type: StringReceiverNode, From: {{ type: StringConstantNode, Value: "{}" }} }}
typed: {{ type: StringSenderNode, Value: sent }}
sent: {{ type: StringReceiverNode }}

test-scene:
  use: screen
  children:
    field:
      use: $bar
      TextInput: {{ Label: ^text, MaxLength: 10 }}
      TextInputController: {{ Receiver: given, Sender: typed }}
      children: {{ text: {{ Label: {{ Plain: true }} }} }}
    sent: {{ use: $caption, TextController: {{ Receiver: sent }} }}
)",
                            given));
    EXPECT_EQ(Find<Engine::TextInput>("field")->Text(), given);
    EXPECT_EQ(TextOf("sent"), given);

    // The key combination selects the whole text, so typing replaces it. The melon is filtered out
    // between C and d, which leaves Cd in the field and in what it sends.
    Tap("field");
    HitKey(Engine::Key::A, true);
    Type("C🍉d");
    EXPECT_EQ(Find<Engine::TextInput>("field")->Text(), "Cd");
    EXPECT_EQ(TextOf("sent"), "Cd");
}

} // namespace
