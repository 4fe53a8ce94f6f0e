/*
 * Tests the nodes that compute, format, animate or store values. A node is started with probes on
 * its outputs, values are sent in, and the text trace of what came out is compared: `Name=value`
 * for a value, `Name+` for a bare activation, `Name-` for a switch-off and `@1` for a scope. Nodes
 * with one input share a table, and those with several inputs or with state have tests of their
 * own.
 */
#include "board/binding/Variable.h"
#include "support/BoardTest.h"

namespace {

using DataNodeTest = BoardTest;

Value Numbers(List<int> numbers) {
    return MakeRef<List<int>>(std::move(numbers));
}

struct Case {
    // Pasted after `type: ` in a braced text, so it may carry options behind the name, as in
    // "MaxNode, Value: 2".
    std::string Node;
    Value Input;
    /// "error" for a type error.
    std::string Expected;
};

struct OneInputTest : BoardTest, testing::WithParamInterface<Case> {};

// GoogleTest finds this by its name and parameter type, and uses it to name the failing case
// instead of printing raw bytes.
void PrintTo(const Case& tested, std::ostream* out) {
    *out << tested.Node << " given " << tested.Input.TypeName() << ' ' << tested.Input.ToString();
}

TEST_P(OneInputTest, Emits) {
    const auto& [node, input, expected] = GetParam();
    StartProbed("{ type: " + node + " }");
    if (expected == "error")
        EXPECT_THROW(On("node", input), CastError);
    else
        EXPECT_EQ(On("node", input), expected);
}

// An empty expectation means that the node stays silent, as `IsGreaterThanNode` does for a string.
// Rounding goes to even, so 2.5 gives 2 and 3.5 gives 4. NaN loses against the fixed 2 in
// `MaxNode`. -0.0001 as a percentage is -0.01, which rounds to 0 and must lose its minus sign. The
// first item of a string is a whole character, even where that takes several bytes.
const Case Cases[] = {
    {"IntToStringNode", -1234567, "Value=-1 234 567"},
    {"IntToStringNode", 999, "Value=999"},
    {"IntToStringNode", 1.0f, "error"},
    {"IntToFloatNode", {}, "error"},
    {"RoundNode", 2.5f, "RoundedValue=2"},
    {"RoundNode", 3.5f, "RoundedValue=4"},
    {"MaxNode, Value: 2", std::nanf(""), "Result=2"},
    {"MaxNode, Value: 2", 3.0f, "Result=3"},
    {"IsGreaterThanNode, Other: 2", 3, "IsGreater=3 IsNotGreater-"},
    {"IsGreaterThanNode, Other: 2", 2.0f, "IsGreater- IsNotGreater=2"},
    {"IsGreaterThanNode", "3", ""},
    {"StringFormatNode, Prefix: x", {}, "Output=x"},
    {"StringFormatNode, Prefix: x, Format: F1", 1.26f, "Output=x1.3"},
    {"StringFormatNode, Format: D3", -7, "Output=-007"},
    {"StringFormatNode, Format: '#,0.0# s'", 1234.5f, "Output=1,234.5 s"},
    {"StringFormatNode, Format: '0.#%'", -0.0001f, "Output=0%"},
    {"NonEmptyStringNode", " \t", "Value-"},
    {"NonEmptyStringNode", {}, "Value-"},
    {"NonEmptyStringNode", 1, "error"},
    {"CollectionCountNode", Numbers({4, 5}), "Value=2"},
    {"CollectionNotEmptyNode", Numbers({}), "Value-"},
    {"CollectionNotEmptyNode", {}, "error"},
    {"FirstItemInListNode", Numbers({4, 5}), "FirstItem=4"},
    {"FirstItemInListNode", "Дыня", "FirstItem=Д"},
};

INSTANTIATE_TEST_SUITE_P(Nodes, OneInputTest, testing::ValuesIn(Cases));

TEST_F(DataNodeTest, PercentageNeedsBothInputsAndADividerOtherThanZero) {
    StartProbed("{ type: PercentageStringNode }");
    EXPECT_EQ(On("node.Value", 1), "StringValue-");
    // A value without a scope pairs with a divider in scope 1, and the result, 1 / 4, comes out in
    // the deeper of the two scopes. A divider of 0 turns the output off instead of dividing.
    EXPECT_EQ(On("node.Divider", 4.0f, ScopeOf({1})), "StringValue=25%@1");
    EXPECT_EQ(On("node.Divider", 0, ScopeOf({2})), "StringValue-@2");
    EXPECT_EQ(Off("node.Divider", ScopeOf({1})), "StringValue-@1");
}

TEST_F(DataNodeTest, SubtractKeepsItsOperandsInOrder) {
    StartProbed("{ type: SubtractNode }");
    On("node.A", 10);
    EXPECT_EQ(On("node.B", 2.5f, ScopeOf({1})), "Result=7.5@1");
    // Text is refused even when it spells a number.
    EXPECT_THROW(On("node.B", "3"), CastError);
}

TEST_F(DataNodeTest, IntervalSliderIsZeroUntilItHasIntervals) {
    StartProbed("{ type: EqualIntervalSliderNode }");
    // Without a count of intervals there is nothing to divide by, so the slider stays at 0.
    EXPECT_EQ(On("node.FilledIntervalsCount", 1), "SliderValue=0");
    On("node.RightValue", 10);
    On("node.CurrentValue", 5.0f);
    On("node.CurrentValue", 9);
    // This is (1 + 5 / 10) / 4: one filled interval and half of the next, out of four. The integer
    // 9 sent after the 5.0 leaves no mark on it.
    EXPECT_EQ(On("node.IntervalsCount", 4), "SliderValue=0.375");
}

TEST_F(DataNodeTest, NumberAnimationCountsFromWhereItStands) {
    StartProbed("{ type: NumberAnimationNode, AnimationTimeSeconds: 1, OnlyGrow: true }");
    const auto shown = [] { return Assets::Get<ProbeNode>("CurrentValue")->LastValue.Get<float>(); };
    // The first number has nothing to count from, so it is shown at once and completes in the same
    // call.
    EXPECT_EQ(On("node", 100), "Completed- InProgress+ CurrentValue=100 InProgress- Completed+");

    On("node", 200);
    Step(30);
    EXPECT_NEAR(shown(), 150, 0.1);
    // Thirty frames are half of the one second, so the count stands at 150 and goes on from there:
    // halfway from 150 to 350 is 250. It never leaves `InProgress` in between.
    On("node", 350);
    Step(30);
    EXPECT_NEAR(shown(), 250, 0.1);
    EXPECT_THAT(Trace(), testing::Not(testing::HasSubstr("InProgress-")));
    Step(32);
    EXPECT_THAT(Trace(), testing::EndsWith("CurrentValue=350 InProgress- Completed+"));

    // With `OnlyGrow` a smaller number is shown at once instead of being counted down to.
    EXPECT_EQ(On("node", 50), "Completed- InProgress+ CurrentValue=50 InProgress- Completed+");
    On("node", 60);
    // Switching off in the middle of a count drops it without completing, and no later frame may
    // emit anything.
    EXPECT_EQ(Off("node"), "CurrentValue- InProgress- Completed-");
    Advance(1);
    EXPECT_EQ(Trace(), "");
}

TEST_F(DataNodeTest, VariablesCarryValuesBetweenBoards) {
    Start(R"(
        count: { type: IntVariable, InitialValue: 3 }
        name: { type: StringVariable }
        flag: { type: BoolVariable }
        set-count: { type: IntVariableSetterNode, Variable: count }
        set-name: { type: StringVariableSetterNode, Variable: name }
        flip: { type: BoolVariableToggleNode, Variable: flag }
        set-flag: { type: BoolVariableSetterNode, Variable: flag }
        seen:
          type: ProbeNode
          From:
            - { type: IntVariableGetterNode, Variable: count }
            - { type: StringVariableGetterNode, Variable: name }
            - { type: BoolVariableGetterNode, Variable: flag }
    )");
    EXPECT_EQ(Trace(), "seen=3");
    // Setting the value that is already there still reaches the getter.
    EXPECT_EQ(On("set-count", 3), "seen=3");
    // Switching a setter off writes the type's empty value, 0 here, and not the `InitialValue` of
    // 3. For the string that is an empty one, which the probe shows as `seen+`.
    EXPECT_EQ(Off("set-count"), "seen=0");
    EXPECT_THROW(On("set-count"), CastError);
    EXPECT_EQ(On("set-name", "Bob"), "seen=Bob");
    EXPECT_EQ(Off("set-name"), "seen+");
    EXPECT_EQ(On("flip"), "seen+");
    EXPECT_EQ(On("flip"), "seen-");
    EXPECT_EQ(On("set-flag", true), "seen+");
    EXPECT_EQ(Off("set-flag"), "seen-");
    EXPECT_EQ(Assets::FindObject("count")->ToString(), "(IntVariable) 0");
}

TEST_F(DataNodeTest, ConstantsNameAssets) {
    // The icons have to be loaded before the board that names them; an empty result means no
    // error.
    ASSERT_EQ(TryLoad({{"icons/lock.svg"}, {"icons/help.svg"}}), "");
    Start(R"(
        card: { type: Template }
        seen:
          type: ProbeNode
          From: [{ type: PrefabConstantNode, Value: card }, { type: SpriteArrayNode, Value: [icons/lock, icons/help] }]
    )");
    EXPECT_EQ(Trace(), "seen=card seen=List<Handle<Sprite> >");
}

} // namespace
