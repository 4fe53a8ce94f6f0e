/*
 * Drives the user interface as a player would and checks what it shows, hits and reports. A test
 * builds a scene from YAML, steps the frame loop so that layout and input take effect, then moves
 * a finger, types or sends device events and looks objects up by name. Positions of pointers and
 * centres are in window pixels with y going up, while sizes and positions in the YAML are in
 * canvas units, two to a pixel at the usual window size. The last tests check the helpers that
 * judge whether a text can be read.
 */
#include "engine/ui/Canvas.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Pointers.h"
#include "engine/os/Window.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "support/Devices.h"
#include "support/EngineTest.h"
#include "support/Legibility.h"

using namespace Engine;

namespace {

/// A canvas in a 540x960 window, where a pixel is two units, and a finger to use it with.
class CanvasTest : public EngineTest {
protected:
    // The children are pasted into a YAML flow mapping, so they must be written in flow style and
    // separated by commas. The step afterwards lets the layout settle before a test asks for
    // positions.
    void Show(const std::string& children) {
        Open("scene: {type: Template, RectTransform: {}, Canvas: {}, children: {" + children + "}}");
        Step();
    }

    static Vec2 CenterOf(std::string_view name) { return Find<RectTransform>(name)->WorldCenter(); }

    static std::string HitAt(Vec2 point) {
        const Handle<GameObject> hit = Pointers::Raycast(point);
        return hit ? hit->Name() : "";
    }

    void Tap(Vec2 point) { Swipe(point, {}, 0); }

    // Moves in equal parts, one per frame, so that controls see a speed. The resting frames pass
    // with the finger still down, which lets that speed die away before the release. With no
    // frames the loop is skipped, and nothing is divided by zero.
    void Swipe(Vec2 from, Vec2 by, int frames, int restingFrames = 0) {
        _finger.MoveTo(from);
        _finger.Press();
        for (int frame = 1; frame <= frames; ++frame) {
            _finger.MoveTo(from + by * static_cast<float>(frame) / static_cast<float>(frames));
            Step();
        }
        Step(restingFrames);
        _finger.Release();
    }

    // Feeds one frame of keyboard input by writing the input state directly, then clears it so
    // that the next step does not repeat the strokes. The same keys count as pressed and as typed.
    void Type(const std::string& text, const List<Key>& keys = {}, const List<Key>& shortcuts = {}) {
        PerRun<InputSystem>().ThisFrame = {.KeysDown = keys, .KeysTyped = keys, .Shortcuts = shortcuts, .Text = text};
        Step();
        PerRun<InputSystem>().ThisFrame = {};
    }

    Pointer _finger{0, {}};
};

// A source for the recycling list that supplies both its objects and their data. It reuses the
// object returned last and makes a new one when none is spare, so `Made` tells how many the list
// ever needed at once.
struct Numbers : Trackable, IItemSource, IDataSource {
    Handle<GameObject> GetObject(int) override {
        if (Spare.empty()) {
            ++Made;
            return RectTransform::Create("")->GetGameObject();
        }
        const Handle<GameObject> item = Spare.back();
        Spare.pop_back();
        return item;
    }

    // The new name matters: an item that left the view must no longer be found under its old
    // "item-" name.
    void ReturnObject(const Handle<Transform>& item) override {
        item->GetGameObject().SetName("spare");
        Spare.push_back(item->GetGameObject());
    }

    void ProvideData(const Handle<Transform>& item, int index) override {
        item->GetGameObject().SetName(Format("item-{}", index));
    }

    int Made = 0;
    List<Handle<GameObject>> Spare;
};

// Counts how often the canvas asks for its height and its mesh. The height is constant, so a
// repeated request can only come from the canvas doing work again.
class CountingGraphic final : public Graphic {
public:
    float ContentHeight(float) override { return ++Measures, 100.0f; }
    void BuildMesh(UiMesh&) override { ++Builds; }

    int Measures = 0;
    int Builds = 0;
};

} // namespace

TEST_F(CanvasTest, TheReferenceSizeFitsEveryWindow) {
    Show("all: {}");
    // The scale is the smaller of the ratios to 1080 by 1920. For 720x960 that is 960 / 1920 =
    // 0.5, which makes the canvas 1440 units wide. The 1600 pixel window would give 3200 units,
    // but the width stops at 1440 and the canvas stays centred.
    const std::pair<Vec2Int, Vec2> cases[] = {{{540, 960}, {1080, 1920}},
                                              {{720, 960}, {1440, 1920}},
                                              {{540, 1260}, {1080, 2520}},
                                              {{1600, 960}, {1440, 1920}}};
    for (const auto& [window, units] : cases) {
        Window::Current().Resize(window);
        Step();
        EXPECT_EQ(Find<RectTransform>("all")->Size(), units);
        EXPECT_EQ(CenterOf("all"), Vec2(window) / 2.0f);
    }
}

TEST_F(CanvasTest, ThePointerHitsWhatIsDrawnOnTop) {
    Show(R"(
      lifted: {RectTransform: {Anchor: top, Size: 200}, Canvas: {Order: 1}, Image: {}},
      back: {Image: {}},
      window: {RectTransform: {Size: 200}, Mask: {}, children: {wide: {RectTransform: {Size: 800}, Image: {}}}},
      ghost: {CanvasGroup: {BlocksRaycasts: false}, children: {picture: {Image: {}}}},
      text: {Label: {Text: words}})");
    // The nested canvas with the higher order wins, although `back` comes later among the siblings
    // and covers the same place.
    EXPECT_EQ(HitAt(CenterOf("lifted")), "lifted");
    // The label comes last and lies over this point, yet the hit goes past it: a label does not
    // take the pointer. The ghost's group lets it through as well.
    EXPECT_EQ(HitAt(CenterOf("window")), "wide");
    // The mask is 200 units wide, so it ends 50 pixels from its centre. At 100 pixels the image
    // inside it is cut away, though its own rectangle reaches 200 pixels, and the pointer must not
    // hit what is not seen.
    EXPECT_EQ(HitAt(CenterOf("window") + Vec2(100, 0)), "back");
    Find<CanvasGroup>("ghost")->BlocksRaycasts = true;
    EXPECT_EQ(HitAt(CenterOf("window")), "picture");
}

TEST_F(CanvasTest, DrawsInOneBatchAndRedoesNothingWhileNothingChanges) {
    Types().Add<CountingGraphic>();
    Show(R"(back: {Image: {Color: "#00f"}, ColumnLayout: {}, children: {
      counter: {CountingGraphic: {}},
      faded: {RectTransform: {Size: [0, 200]}, CanvasGroup: {Alpha: 0.5}, Image: {Color: "#f00"}},
      text: {Label: {Text: "I", Size: 1000, Color: "#0f0", Outline: 0.1}}}})");
    Runtime.Start();
    const Bitmap picture = RenderPipeline::Current().Capture();
    const auto pixelAt = [&](Vec2Int point) { return picture.At(point.x, point.y); };
    // Red at half alpha over blue leaves 127.5 of red, hence the tolerance of one.
    EXPECT_NEAR(pixelAt(CenterOf("faded")).r, 128, 1);
    EXPECT_EQ(pixelAt(CenterOf("text")), Color32(0, 255, 0, 255));
    // Going right from the middle of the giant "I", the samples are the green fill, the black
    // outline and then the blue background.
    EXPECT_EQ(pixelAt(CenterOf("text") + Vec2(55, 0)), Color32(0, 0, 0, 255));
    EXPECT_EQ(pixelAt(CenterOf("text") + Vec2(120, 0)), Color32(0, 0, 255, 255));
    EXPECT_EQ(RenderPipeline::Current().DrawCalls(), 1);

    const auto counter = Find<CountingGraphic>("counter");
    // The first frames have measured and built already. Clearing the counts here leaves only work
    // done by the idle steps.
    counter->Measures = counter->Builds = 0;
    Step(3);
    EXPECT_EQ(counter->Measures + counter->Builds, 0);
}

TEST_F(CanvasTest, NothingIsDrawnWhileTheWindowIsMinimised) {
    Show("back: {Image: {}}");
    Runtime.Start();
    int frames = 0;
    // The overlay event comes once for each drawn frame, so it serves as a frame counter.
    RenderPipeline::Current().DrawOverlay.Subscribe([&](DrawList*) { ++frames; });
    Step(2);
    EXPECT_EQ(frames, 2);

    Devices::MinimizeWindow(true);
    Step(3);
    EXPECT_EQ(frames, 2);
    EXPECT_TRUE(Application::IsPaused());

    Devices::MinimizeWindow(false);
    Step();
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(Application::IsPaused());
}

TEST_F(CanvasTest, APressLandsOnlyOnWhatWasDrawn) {
    // A window manager may call a window hidden while it stays on the screen and takes presses, and a window that
    // comes back shows its old frame until the next one is drawn.
    const struct {
        const char* Case;
        bool BroughtBack;
        bool Finger;
    } cases[] = {{"said to be hidden, yet on the screen", false, false},
                 {"brought back in the frame of the tap", true, true}};
    Show("button: {Button: {}}");
    Runtime.Start();
    int frames = 0, clicks = 0;
    RenderPipeline::Current().DrawOverlay.Subscribe([&](DrawList*) { ++frames; });
    Find<Button>("button")->Clicked.Subscribe([&] { ++clicks; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        frames = clicks = 0;
        // Press and release both arrive before the single step, so a whole tap falls into one
        // frame. It goes through the devices and not the fixture's finger, because the window's
        // state must take part.
        const auto tap = [&] {
            const Vec2 point = CenterOf("button");
            if (c.Finger) {
                Devices::FingerDown(1, point);
                Devices::FingerUp(1, point);
            } else {
                Devices::MouseButton(point, true);
                Devices::MouseButton(point, false);
            }
            Step();
        };

        Devices::MinimizeWindow(true);
        Step();
        if (c.BroughtBack)
            Devices::MinimizeWindow(false);
        tap();
        EXPECT_EQ(clicks, 0);
        // The step while minimised drew nothing; the one frame comes from the step in the tap. In
        // the first case no event restored the window, so the press alone was enough to bring
        // drawing back.
        EXPECT_EQ(frames, 1);
        EXPECT_FALSE(Application::IsPaused());

        // The button has now been drawn, so the same tap counts.
        tap();
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(CanvasTest, ALabelFollowsItsKeyUntilItIsGivenAText) {
    Open(R"(
Words: {type: StringTable, Entries: {melon: {en: Melon, ru: Дыня}}}
scene: {type: Template, RectTransform: {}, Label: {Key: Words/melon}})");
    const auto label = Find<Label>("scene");
    Localization::SelectLocale("ru");
    EXPECT_EQ(label->Text(), "Дыня");

    // The locale changes while the label is inactive. It must catch up when it is activated again,
    // or it would go on showing the Russian word.
    label->GetGameObject().SetActive(false);
    Localization::SelectLocale("en");
    label->GetGameObject().SetActive(true);
    EXPECT_EQ(label->Text(), "Melon");

    label->SetText("Bob");
    Localization::SelectLocale("ru");
    EXPECT_EQ(label->Text(), "Bob");
}

TEST_F(CanvasTest, ControlsAnswerThePointerUnlessLocked) {
    // The slider inside the button covers its centre, so the tap lands on the child and must still
    // click the button.
    Show(R"(panel: {CanvasGroup: {}, ColumnLayout: {Equal: true}, children: {
      button: {Button: {}, children: {bar: {Image: {}, Slider: {}}}},
      toggle: {Toggle: {On: ^tick}, children: {tick: {}}},
      slider: {Slider: {MaxValue: 8, Knob: ^knob}, children: {knob: {RectTransform: {Size: 80}}}}}})");
    int clicks = 0;
    Find<Button>("button")->Clicked.Subscribe([&] { ++clicks; });
    const auto useAll = [&](float slide) {
        Tap(CenterOf("button"));
        Tap(CenterOf("toggle"));
        Swipe(CenterOf("slider"), {slide, 0}, 3);
    };
    useAll(135);
    Find<CanvasGroup>("panel")->Interactable = false;
    // If the lock failed, this round would click again, hide the tick and drag the slider down to
    // 2.
    useAll(-135);

    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Scene::Find("tick"));
    // The slider spans the 540 pixels of the window. The swipe ends at 270 + 135 = 405, three
    // quarters of the way, and 0.75 * 8 = 6.
    EXPECT_EQ(Find<Slider>("slider")->GetValue(), 6);
    EXPECT_EQ(CenterOf("knob").x, 405);
}

TEST_F(CanvasTest, ATextInputEditsWholeCharacters) {
    Show("input: {TextInput: {Label: ^text, Placeholder: ^hint, MaxLength: 6}, children: {text: {Label: {}}, hint: "
         "{}}}");
    const auto input = Find<TextInput>("input");
    // Nothing has the focus yet, so this text must be lost.
    Type("unseen");
    Tap(CenterOf("input"));
    Type("ды\nня");
    // The line break was dropped, which leaves "дыня" with the caret at its end. Two steps left
    // and one right put it after "н", which Backspace removes whole, although it takes two bytes
    // in UTF-8.
    Type("", {Key::LeftArrow, Key::LeftArrow, Key::RightArrow, Key::Backspace});
    // Three characters are left and six are allowed, so "<b>" goes in at the caret and "more" is
    // cut off.
    Type("<b>more");
    EXPECT_EQ(input->Text(), "ды<b>я");
    EXPECT_FALSE(Scene::Find("hint"));

    // The tap on the left puts the caret before the first letter, so Delete takes "д". Return then
    // ends the editing, and the "x" goes nowhere.
    Tap(CenterOf("input") - Vec2(200, 0));
    Type("", {Key::Delete});
    Type("", {Key::Return});
    Type("x");
    EXPECT_EQ(Find<Label>("text")->Text(), "ы<b>я");
}

// Ctrl+A takes the whole text, and the next stroke acts on all of it; a key that moves the caret lets it go.
TEST_F(CanvasTest, ATextInputSelectsAllForTheNextStroke) {
    Show("input: {TextInput: {Label: ^text, Text: Gardener719}, children: {text: {Label: {}}}}");
    const auto input = Find<TextInput>("input");
    const struct {
        const char* Typed;
        List<Key> Keys;
        const char* Result;
    } strokes[] = {{"Ann", {}, "Ann"},
                   {"", {Key::Backspace}, ""},
                   {"", {Key::Delete}, ""},
                   {"x", {Key::LeftArrow}, "xGardener719"},
                   {"x", {Key::End}, "Gardener719x"}};
    for (const auto& [typed, keys, result] : strokes) {
        input->SetText("Gardener719");
        Tap(CenterOf("input"));
        Type("", {}, {Key::A});
        // For the first case this is a frame without input, so the selection must also outlast an
        // idle frame.
        Type("", keys);
        Type(typed);
        EXPECT_EQ(input->Text(), result) << typed << " after " << keys.Count() << " keys";
        // Return gives up the focus, so the next round starts with a fresh tap. After the last
        // round it leaves the input unfocused for the check below.
        Type("", {Key::Return});
    }
    Type("", {}, {Key::A});
    Type("unfocused");
    EXPECT_EQ(input->Text(), "Gardener719x");
}

TEST_F(CanvasTest, AScrollViewFollowsGlidesAndSpringsBack) {
    Show(R"(view: {ScrollView: {Content: ^content}, children: {
      content: {RectTransform: {Anchor: fill-top, Size: [0, 6000]}, Button: {}}}})");
    const auto view = Find<ScrollView>("view");
    Find<Button>("content")->Clicked.Subscribe([] { ADD_FAILURE() << "a swipe is no click"; });

    // 200 pixels are 400 units. The 30 resting frames take the speed away, so a second later the
    // content is still where the finger left it.
    Swipe({270, 300}, {0, 200}, 10, 30);
    Advance(1);
    EXPECT_NEAR(view->Offset().y, 400, 1);

    // The same swipe without a rest reaches 800 units and then glides on past 1300.
    Swipe({270, 300}, {0, 200}, 10);
    Advance(3);
    EXPECT_GT(view->Offset().y, 1300);

    // A normalized y of 1 is the top of the content and 0 its bottom. Pulling down from the top
    // takes the offset below zero, and it is read before any more time passes, since it springs
    // back afterwards.
    view->SetNormalizedPosition({0, 1});
    Swipe({270, 600}, {0, -200}, 10);
    EXPECT_LT(view->Offset().y, -100);
    Advance(1);
    EXPECT_NEAR(view->Offset().y, 0, 0.01);

    _finger.Scroll({0, -100});
    Advance(3);
    EXPECT_NEAR(view->NormalizedPosition().y, 0, 0.001);
}

TEST_F(CanvasTest, ARecyclingListKeepsOnlyWhatIsInView) {
    Show("list: {ScrollView: {Content: ^content}, RecyclingList: {Cell: [360, 480]}, children: {content: {}}}");
    Numbers numbers;
    const auto list = Find<RecyclingList>("list");
    list->SetSources(numbers, numbers);
    list->SetTotalCount(1000);
    list->RefillCells();
    // The view is 1080 by 1920 units, which holds 3 columns and 4 rows of cells.
    EXPECT_EQ(numbers.Made, 12);
    // Item 4 is in the second row and second column. Its centre is 720 units, or 360 pixels, below
    // the top: 960 - 360 = 600.
    EXPECT_EQ(CenterOf("item-4"), Vec2(270, 600));

    Find<ScrollView>("list")->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(CenterOf("item-999").y, 120, 0.1);
    EXPECT_FALSE(Scene::Find("item-4"));
    // A jump to the far end may need one more row of three, but not an object for each of the
    // thousand items.
    EXPECT_LE(numbers.Made, 15);

    list->SetTotalCount(2);
    list->RefillCells();
    EXPECT_EQ(CenterOf("item-0"), Vec2(90, 840));
    // Whatever the two remaining cells do not use must have come back to the source.
    EXPECT_EQ(numbers.Spare.Count(), numbers.Made - 2);
}

TEST_F(CanvasTest, ATextIsUnreadableWhereSomethingLaterCoversItsLettersOrTheEdgeCutsThem) {
    // The labels' rectangles overlap a lot; their letters only where a case says so.
    Show(R"(
      plate: {RectTransform: {Size: [600, 200], Position: [0, 600]}, Image: {}},
      on-plate: {RectTransform: {Size: [600, 200], Position: [0, 600]}, Label: {Text: Readable, Align: left}},
      sticker: {RectTransform: {Size: [200, 200], Position: [300, 600]}, Image: {}},
      faint: {RectTransform: {Size: [600, 200], Position: [0, 600]}, Image: {Color: [1, 1, 1, 0.1]}},
      covered: {RectTransform: {Size: [600, 200], Position: [0, 200]}, Label: {Text: Covered, Align: left}},
      badge: {RectTransform: {Size: [60, 60], Position: [-290, 200]}, Image: {}},
      hidden: {RectTransform: {Size: [300, 100], Position: [0, -200]}, Label: {Text: Hidden}},
      lid: {RectTransform: {Size: [400, 200], Position: [0, -200]}, Image: {}},
      edge: {RectTransform: {Size: [600, 100], Position: [500, -600]}, Label: {Text: "Far out"}},
      list: {RectTransform: {Size: [600, 100], Position: [0, -800]}, Mask: {},
             children: {row: {RectTransform: {Size: [600, 100], Position: [0, -300]}, Label: {Text: Scrolled}}}})");
    // Texts that are partly spoiled are reported, and those hidden entirely are not: the lid
    // covers all of "Hidden", and the mask cuts away all of "Scrolled". The sticker misses the
    // letters of "Readable", and the faint image is too transparent to count.
    EXPECT_THAT(UnreadableTexts(),
                testing::ElementsAre(testing::HasSubstr("\"Covered\" ('scene/covered') is covered by 'scene/badge'"),
                                     testing::HasSubstr("\"Far out\" ('scene/edge') runs off the screen")));
}

// A veil is looked through, but for the edge of its opening and the rim about it, from 6 to 15 pixels beyond it here:
// letters that reach into that band are covered, and those wholly nearer or wholly farther are not, to the half pixel.
TEST_F(CanvasTest, TheEdgeOfAVeilsOpeningCoversTheLettersThatItCrosses) {
    // The right edge is at 270 + 100 = 370, so the band there runs from x 376 to 385.
    const Opening opening{.Center = {270, 480}, .HalfSize = {100, 50}, .CornerRadius = 20};
    const auto crosses = [&](Vec2 min, Vec2 max) { return EdgeCrosses(opening, Rect::FromMinMax(min, max), 6, 15); };
    // Right of the opening's edge at x 370.
    EXPECT_FALSE(crosses({385.5f, 470}, {420, 490})) << "just beyond the band";
    EXPECT_TRUE(crosses({384.5f, 470}, {420, 490})) << "just within its far end";
    EXPECT_FALSE(crosses({300, 470}, {375.5f, 490})) << "in the clear, just short of the band";
    EXPECT_TRUE(crosses({300, 470}, {376.5f, 490})) << "just within its near end";
    EXPECT_TRUE(crosses({100, 470}, {440, 490})) << "from the clear to far beyond";
    // Off the rounded corner, whose centre is at (350, 510): 15 beyond it along the diagonal is 30.6 from that centre.
    EXPECT_FALSE(crosses({375, 535}, {390, 550})) << "beyond the band off the corner";
    EXPECT_TRUE(crosses({363, 523}, {390, 550})) << "within it off the corner";

    Show(R"(
      inside: {RectTransform: {Size: [120, 40], Position: [-20, 0]}, Label: {Text: Clear}},
      across: {RectTransform: {Size: [160, 40], Position: [100, -100]}, Label: {Text: "On the edge"}},
      beyond: {RectTransform: {Size: [160, 40], Position: [0, 300]}, Label: {Text: Dimmed}},
      veil: {RectTransform: {Anchor: fill}, Image: {Color: [0, 0, 0, 0.7]}})");
    const Handle<Graphic> veil = Find<Graphic>("veil");
    const Opening around{.Center = CenterOf("inside"), .HalfSize = {100, 50}};
    // Keeps just the texts that the veil itself covers, so that other reasons for a text being in
    // the way do not blur the result.
    const auto covered = [&](const List<Opening>& openings) {
        List<std::string> texts;
        for (const TextInTheWay& text :
             TextsInTheWay({.Veils = {veil}, .Openings = openings, .EdgeFrom = 6, .EdgeTo = 15}))
            if (text.CoveredBy.Contains(veil))
                texts.push_back(text.Text->Text());
        return texts;
    };
    // "On the edge" is centred on the opening's lower edge at y 430. "Dimmed" lies about 100
    // pixels above the upper edge, beyond the band, and counts as readable through the veil.
    EXPECT_THAT(covered({around}), testing::ElementsAre("On the edge"));
    EXPECT_THAT(covered({}), testing::IsEmpty()) << "a veil without an opening is looked through";
}

// At every look the badge stands over the label's letters. Only where it is farther than the travel (12 units, 6 pixels
// here) from each place where it stood at the earlier looks does it pass across; at rest, creeping, or back where it
// was, also as a badge made anew under the same name, it covers the text.
TEST_F(CanvasTest, AGraphicThatPassesAcrossATextIsNoCoverButOneThatStaysOrComesBackIs) {
    // The steps are in pixels and are taken one after another from the start. Only the answer
    // after the last one is compared.
    struct Case {
        const char* Name;
        List<float> Steps;
        bool PassesAtTheEnd;
    };
    const Case cases[] = {
        {"at rest", {0}, false},
        {"creeping just inside the travel", {5.5f, 5.5f}, false},
        {"passing just beyond it", {6.5f, 6.5f, 6.5f}, true},
        {"back at its first place", {20, 20, -40}, false},
        {"back, but just beyond the travel", {20, 20, -33.5f}, true},
    };
    Show(R"(
      text: {RectTransform: {Size: [600, 200]}, Label: {Text: "Under the badge"}},
      badge: {RectTransform: {Size: [200, 200]}, Image: {}})");
    const auto badge = [] { return Find<RectTransform>("badge"); };
    const Vec3 start = badge()->GetTransform().Position();
    for (const Case& each : cases) {
        badge()->GetTransform().SetPosition(start);
        PlacesSeen places(12);
        EXPECT_TRUE(places.PassesAcross(*badge()->GetComponent<Graphic>())) << each.Name << ": it has just come";
        places.Look();
        bool passes = false;
        for (const float step : each.Steps) {
            badge()->GetTransform().SetPosition(badge()->GetTransform().Position() + Vec3(step, 0, 0));
            Step();
            // Makes sure that the badge still covers letters at this place; otherwise the question
            // of passing across would mean nothing.
            ASSERT_THAT(UnreadableTexts(), testing::ElementsAre(testing::HasSubstr("is covered by"))) << each.Name;
            // Ask before looking. `Look` records the present place, and the badge would then
            // always be at a distance of zero from a known one.
            passes = places.PassesAcross(*badge()->GetComponent<Graphic>());
            places.Look();
        }
        EXPECT_EQ(passes, each.PassesAtTheEnd) << each.Name;
    }
    // Made anew where the one before it stood.
    badge()->GetTransform().SetPosition(start);
    PlacesSeen places(12);
    places.Look();
    const Handle<GameObject> old(badge()->GetGameObject());
    // The copy goes under the same parent and keeps the name and place, so the places seen must be
    // matched by something other than the object itself. The step lets the destruction of the old
    // one take effect.
    const Handle<GameObject> again = Instantiate(old, old->GetTransform().Parent());
    Destroy(old);
    Step();
    ASSERT_EQ(again->Name(), "badge");
    EXPECT_FALSE(places.PassesAcross(*again->GetComponent<Graphic>()));
}
