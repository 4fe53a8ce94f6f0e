/*
 * Tests the components that tie scene objects to the board and to its variables. Each test writes
 * a scene with one object and a few board nodes as text, sends values in with `On` and `Off`, and
 * reads the result from the object's components or from the trace of a probe. Many of the cases
 * concern what happens while the object is inactive, or when inputs arrive in an awkward order.
 */
#include "board/binding/Variable.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/FrameworkTypes.h"
#include "support/BoardTest.h"

using namespace Engine;

namespace {

struct ControllerTest : BoardTest {
    ControllerTest() { RegisterFrameworkTypes(Types()); }

    /// Opens a canvas with one object, "it", that has these components.
    void Show(const std::string& components, const std::string& board) {
        // Both arguments are pasted into a text in braces, so they must be comma-separated
        // entries: `components` inside the object, `board` beside the scene.
        Start("{ scene: { type: Template, RectTransform: {}, Canvas: {}, children: { it: {" + components + "} } }, " +
              board + " }");
        Step();
    }

    // Also finds the object while it is inactive, which `SetActive(true)` on a hidden object
    // needs.
    static GameObject& It() { return *Scene::Find("it", true); }
};

TEST_F(ControllerTest, ALabelKeepsItsLooksWhileDisabledAndCatchesUp) {
    Show("Label: { Text: authored, Color: '#00ff00' }, TextController: { Receiver: text }, "
         "TextColorController: { Receiver: color }",
         "text: { type: StringReceiverNode }, color: { type: ColorReceiverNode }");
    const auto label = Find<Label>("it");
    // The authored text is gone from the start because the receiver holds nothing, whereas the
    // authored colour is kept for later.
    EXPECT_EQ(label->Text(), "");
    On("text", 5);
    On("color", Color::Black);
    EXPECT_EQ(label->GetColor(), Color::Black);

    // Changes made while the object is inactive do not touch the label, which still reads 5.
    // Enabling it applies the latest text, and as its colour input is off, the authored green
    // returns.
    It().SetActive(false);
    On("text", 6);
    Off("color");
    EXPECT_EQ(label->Text(), "5");
    It().SetActive(true);
    EXPECT_EQ(label->Text(), "6");
    EXPECT_EQ(label->GetColor(), (Color{0, 1, 0}));
}

TEST_F(ControllerTest, AHiddenObjectGoesOnFollowingTheBoard) {
    Show("GameObjectController: { Receiver: shown }, GameObjectNameController: { Receiver: name }, "
         "GameObjectStatusController: { Sender: { Value: enabled } }",
         "shown: { type: ReceiverNode }, name: { type: StringReceiverNode }, enabled: { type: ProbeNode }");
    // With nothing sent to `shown`, the object is enabled once and then hidden at once.
    EXPECT_EQ(Trace(), "enabled+ enabled-");
    EXPECT_EQ(On("shown"), "enabled+");
    Step();
    EXPECT_EQ(Off("shown"), "enabled-");
    // The rename reaches the object while it is hidden. Following the board must not depend on
    // being active, or an object switched off by its own controller could never be switched on
    // again.
    On("name", "renamed");
    EXPECT_TRUE(Scene::Find("renamed", true));
}

TEST_F(ControllerTest, ARawImageIsClearWithoutATexture) {
    Show("RawImage: {}, RawImageController: { Receiver: texture }", "texture: { type: TextureReceiverNode }");
    const auto image = Find<RawImage>("it");
    On("texture", Texture::Create(2, 2));
    EXPECT_TRUE(image->GetTexture());
    EXPECT_EQ(image->GetColor(), Color::White);
    // An image without a texture would be drawn as a plain white box, so its colour goes to clear
    // as well.
    Off("texture");
    EXPECT_FALSE(image->GetTexture());
    EXPECT_EQ(image->GetColor(), Color::Clear);
}

TEST_F(ControllerTest, ASliderTakesItsValueBeforeItsRange) {
    Show("Slider: {}, SliderController: { Value: value, MaxValue: { From: { type: FloatConstantNode, Value: 10 } } }",
         "value: { type: FloatReceiverNode, From: { type: FloatConstantNode, Value: 4 } }");
    // The 4 arrives while the maximum is still 1 and is clamped to it. The maximum of 10 comes
    // after that and does not bring the 4 back; it has to be sent again.
    EXPECT_EQ(Find<Slider>("it")->GetValue(), 1);
    On("value", 4.0f);
    EXPECT_EQ(Find<Slider>("it")->GetValue(), 4);
}

TEST_F(ControllerTest, AContainerReusesTheInstanceOfTheSameTemplate) {
    Show("RectTransform: { Size: 10 }, PrefabContainerController: { Receiver: shown, ResizeContainerToPrefab: true }",
         "shown: { type: GameObjectReceiverNode }, a: { type: Template, RectTransform: { Size: [30, 40] } }, "
         "b: { type: Template, RectTransform: { Size: 50 } }");
    On("shown", Assets::Get<GameObject>("a"));
    const Handle<GameObject> first = It().GetTransform().GetChild(0).GetGameObject();
    EXPECT_EQ(Find<RectTransform>("it")->Size(), Vec2(30, 40));

    // Switching off hides the instance and keeps it, so the same template gets the same object
    // back. Another template destroys it, which empties the handle, and an activation without a
    // template leaves no child at all.
    Off("shown");
    EXPECT_FALSE(first->IsActiveSelf());
    On("shown", Assets::Get<GameObject>("a"));
    EXPECT_TRUE(first->IsActiveSelf());
    On("shown", Assets::Get<GameObject>("b"));
    EXPECT_FALSE(first);
    On("shown");
    EXPECT_EQ(It().GetTransform().ChildCount(), 0);
}

TEST_F(ControllerTest, AnElementFollowsItsTargetOnTheScreen) {
    Show("FollowSceneObjectController: { Receiver: target, ScreenOffset: [0, 20, 0] }",
         "target: { type: TransformReceiverNode }, eye: { type: Template, Camera: {} }");
    // The main camera has to exist before the element can be placed, since the target's world
    // position goes through it.
    Instantiate(Assets::Get<GameObject>("eye"));
    Transform& target = GameObject::Create("unit")->GetTransform();
    target.SetPosition({0, 0, 10});
    On("target", Handle<Transform>(target));
    // The target moves after it was sent, so the element must read its position anew in the frame
    // and not once on activation.
    target.SetPosition({1, 2, 10});
    Step();
    // The offset is added after the projection: it is 20 on the screen, however far away the
    // target is.
    const Vec2 expected = Vec2(Camera::Main()->WorldToScreenPoint(target.Position())) + Vec2(0, 20);
    EXPECT_LT(glm::distance(Vec2(It().GetTransform().Position()), expected), 0.01f);
}

TEST_F(ControllerTest, AnAnimationReportsItsEndUnlessDisabled) {
    Show(
        "Animator: { States: { idle: {}, pop: { Clip: { Length: 0.5, Tracks: { Scale: [0, 1] } } } } }, "
        "AnimationWithCallbackTriggerController: { ReceiverNode: play, SenderNode: { Value: done }, TriggerName: pop }",
        "play: { type: ReceiverNode }, done: { type: ProbeNode }");
    On("play");
    // The clip lasts 0.5 seconds, so nothing is reported at 0.4 and a single pulse has come by
    // 0.6.
    Advance(0.4);
    EXPECT_EQ(Trace(), "");
    Advance(0.2);
    EXPECT_EQ(Trace(), "done+ done-");

    On("play");
    // Disabling the object in mid-clip drops the report for good; a late one would set off
    // whatever waits for the end.
    It().SetActive(false);
    Advance(1);
    EXPECT_EQ(Trace(), "");
}

TEST_F(ControllerTest, BindingsFollowTheirVariables) {
    Show("Label: {}, UITextFromIntVariable: { Value: { Variable: count }, Format: N0 }, "
         "ActivateObjectIfValidString: { Variable: name, TargetObject: ^named }, children: { named: {}, "
         "few: { ActivateCompareInt: { Value1: { Variable: count }, Is: in-range-exclude, Value3: { MinValue: 1, "
         "MaxValue: 3 } } }, many: { ActivateCompareInt: { Value1: { Variable: count }, Is: greater, Value2: 3 } } }",
         "count: { type: IntVariable, InitialValue: 1200 }, name: { type: StringVariable, InitialValue: Bob }");
    // Gives the first letter of each visible child and a dash for each hidden one, so "n-m" means
    // `named` and `many`.
    const auto shown = [] {
        std::string names;
        for (const char* name : {"named", "few", "many"})
            names += Scene::Find(name) ? name[0] : '-';
        return names;
    };
    // 1200 is above 3 and outside the range from 1 to 3. Then 2 lies inside that range, and 3
    // satisfies neither, as the range leaves out its ends and `greater` is strict.
    EXPECT_EQ(Find<Label>("it")->Text(), "1,200");
    EXPECT_EQ(shown(), "n-m");
    Assets::Get<HVUtils::Binding::IntVariable>("count")->SetValue(2);
    Assets::Get<HVUtils::Binding::StringVariable>("name")->SetValue("");
    EXPECT_EQ(shown(), "-f-");
    Assets::Get<HVUtils::Binding::IntVariable>("count")->SetValue(3);
    EXPECT_EQ(shown(), "---");
    EXPECT_EQ(Find<Label>("it")->Text(), "3");
}

TEST_F(ControllerTest, AClickFlipsABoolThatShowsATarget) {
    Show("Button: {}, UIToggleBoolOnClick: { Variable: flag }, "
         "ActivateObjectIfBoolToggled: { Variable: flag, TargetObject: ^lit }, children: { lit: {}, "
         "price: { Label: {}, UITextFromFloatVariable: { Value: { Variable: price }, Format: F1 } }, "
         "who: { Label: {}, UITextFromStringVariable: { Value: { Variable: name } } } }",
         "flag: { type: BoolVariable }, price: { type: FloatVariable, InitialValue: 2.25 }, "
         "name: { type: StringVariable, InitialValue: Bob }");
    EXPECT_FALSE(Scene::Find("lit"));
    Find<Button>("it")->Clicked.Raise();
    EXPECT_TRUE(Scene::Find("lit"));
    EXPECT_TRUE(Assets::Get<HVUtils::Binding::BoolVariable>("flag")->Value());
    Find<Button>("it")->Clicked.Raise();
    EXPECT_FALSE(Scene::Find("lit"));

    // 2.25 lies exactly between two results and goes to the even digit, giving 2.2.
    EXPECT_EQ(Find<Label>("price")->Text(), "2.2");
    EXPECT_EQ(Find<Label>("who")->Text(), "Bob");
    Assets::Get<HVUtils::Binding::FloatVariable>("price")->SetValue(10.5f);
    Assets::Get<HVUtils::Binding::StringVariable>("name")->SetValue("Ann");
    EXPECT_EQ(Find<Label>("price")->Text(), "10.5");
    EXPECT_EQ(Find<Label>("who")->Text(), "Ann");
}

} // namespace
