/*
 * Checks how mouse, finger, wheel and keyboard input reaches the objects of a small stage with
 * colliders and a canvas. The components on the stage write each event they get into one list, and
 * a test compares that list, in order, with the expected text. Reading the list also empties it,
 * so each check covers only what happened since the one before.
 */
#include "base/Strings.h"
#include "engine/input/PointerEvent.h"
#include "engine/os/Display.h"
#include "support/GameTest.h"

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Heard : List<std::string> {};

struct Recorder : Component {
    void Note(const char* what) { PerRun<Heard>().push_back(Name() + " " + what); }
};

struct Hoverable final : Recorder, IPointerEnterHandler, IPointerExitHandler {
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

struct Pressable final : Recorder, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    // A press that may no longer become a click, as when an ancestor takes over the drag, is heard
    // as "cancel".
    void OnPointerUp(const PointerEvent& event) override { Note(event.EligibleForClick ? "up" : "cancel"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

struct Draggable final : Recorder, IBeginDragHandler, IDragHandler, IEndDragHandler, IScrollHandler {
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    // Keeps only the position, because a note for each move would make the list depend on the
    // number of frames.
    void OnDrag(const PointerEvent& event) override { At = event.Position; }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    void OnScroll(const PointerEvent& event) override { Note(event.ScrollDelta.y > 0 ? "wheel-up" : "wheel-down"); }

    Vec2 At{};
};

// Destroys its object and then throws from the same handler, the hardest case for whatever
// delivers the event.
struct Fragile final : Component, IPointerDownHandler {
    void OnPointerDown(const PointerEvent&) override {
        Destroy(GetGameObject());
        throw Exception("shattered");
    }
};

// The slot has its collider on a child, so its events must climb to the parent. The sphere behind
// is hidden exactly by it: seen from z = -10, the point 1.2 at depth 2 falls on 1.2 * 10 / 12 = 1
// at depth 0, where the slot is.
constexpr const char* Stage = R"(
test-scene:
  type: Template
  children:
    eye: {Transform: {Position: [0, 0, -10]}, Camera: {MinAspect: 0.5625}}
    slot:
      Transform: {Position: [1, 1, 0]}
      Hoverable: {}
      Pressable: {}
      children: {shape: {BoxCollider: {Size: 0.3}}}
    behind: {Transform: {Position: [1.2, 1.2, 2]}, SphereCollider: {Radius: 0.1}, Pressable: {}}
    canvas:
      RectTransform: {}
      Canvas: {}
      children:
        card: {RectTransform: {Anchor: bottom, Size: [200, 200]}, Image: {}, Pressable: {}, Draggable: {}}
        tray:
          RectTransform: {Anchor: left, Size: [300, 600]}
          Draggable: {}
          children:
            item: {RectTransform: {Size: [200, 200]}, Image: {}, Pressable: {}}
        corner: {RectTransform: {Anchor: top-right, Size: [40, 40]}, Image: {Color: "#ff0000"}, Pressable: {}}
        vase: {RectTransform: {Anchor: top, Size: [99, 99]}, Image: {}, Fragile: {}, Pressable: {}, Draggable: {}}
        asleep: {active: false, RectTransform: {Size: [99, 99]}, Image: {}}
        astray: {RectTransform: {Size: [99, 99], Position: [0, 5000]}, Image: {}}
)";

struct PointerTest : GameTest {
    void SetUp() override { StartScene(Stage); }
    void RegisterTypes(TypeRegistry& types) override { types.Add<Hoverable, Pressable, Draggable, Fragile>(); }

    static std::string TakeHeard() { return Strings::Join(std::exchange(PerRun<Heard>(), {}), ", "); }
};

} // namespace

TEST_F(PointerTest, PointersLandWhereThingsAreDrawnAtAnySizeAndDensity) {
    for (const auto& [size, density] :
         {std::pair{Vec2Int(540, 960), 1.0f}, {{360, 840}, 2.0f}, {{600, 800}, 1.5f}, {{1280, 720}, 1.0f}}) {
        Resize(size, density);
        const Vec2Int corner = PointOf("corner");
        // The pixel at the very point that is tapped must be red, which ties the place of a hit to
        // the place of the drawing.
        EXPECT_EQ(Screenshot(Format("pointers-{}x{}", size.x, size.y)).At(corner.x, corner.y), Color32(255, 0, 0, 255));
        for (const bool touch : {false, true}) {
            UsesTouch = touch;
            Tap("slot");
            Tap("corner");
            // The list is the same for both devices: the mouse leaves the slot on its way to the
            // corner, the finger when it is lifted, and both happen before the corner is pressed.
            EXPECT_EQ(TakeHeard(),
                      "slot enter, slot down, slot up, slot click, slot exit, corner down, corner up, corner click")
                << size.x << "x" << size.y << (touch ? " by finger" : " by mouse");
        }
    }
}

TEST_F(PointerTest, ADragFromTheCanvasEntersAColliderAndEndsBeforeTheFingerLeaves) {
    UsesTouch = true;
    const char* const expected = "card down, card begin, slot enter, card up, card end, slot exit";
    Drag("card", "slot");
    EXPECT_EQ(TakeHeard(), expected);
    EXPECT_LT(glm::distance(Find<Draggable>("card")->At, PointOf("slot")), 1);

    const Vec2 card = PointOf("card"), slot = PointOf("slot");
    // Press and release arrive in one frame with no move between them, and must still give the
    // whole sequence of a drag.
    Devices::FingerDown(7, card);
    Devices::FingerUp(7, slot);
    Step();
    EXPECT_EQ(TakeHeard(), expected) << "a flick within one frame";
}

TEST_F(PointerTest, AnAncestorsDragCancelsThePressButATremorDoesNot) {
    const Vec2 item = PointOf("item");
    // A shift of 3 by 3 is too small to start a drag, so the click survives. The 30 of the next
    // one is enough, and the tray takes over because the item itself can't be dragged.
    Drag(item, item + Vec2(3, 3));
    EXPECT_EQ(TakeHeard(), "item down, item up, item click");
    Drag(item, item + Vec2(0, 30));
    EXPECT_EQ(TakeHeard(), "item down, item cancel, tray begin, tray end");
    Scroll("item", {0, -1});
    EXPECT_EQ(TakeHeard(), "tray wheel-down");
    Drag("corner", "card");
    EXPECT_EQ(TakeHeard(), "corner down, corner up") << "lifted elsewhere";
}

TEST_F(PointerTest, FingersAreIndependent) {
    const Vec2 card = PointOf("card"), item = PointOf("item");
    Devices::FingerDown(1, card);
    Devices::FingerDown(2, item);
    Devices::MoveFinger(1, card + Vec2(0, 100));
    Step();
    EXPECT_EQ(Input::Touches().size(), 2u);
    // The fingers are lifted in the opposite order to their landing, and the events must follow
    // the order of lifting: the item's click comes before the end of the card's drag.
    Devices::FingerUp(2, item);
    Devices::FingerUp(1, card + Vec2(0, 100));
    Step();
    EXPECT_EQ(TakeHeard(), "card down, item down, card begin, item up, item click, card up, card end");
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(PointerTest, ObjectsMayMoveOrDieUnderThePointer) {
    MoveTo("slot");
    // The pointer stands still here. The exit must come from the object moving away.
    FindObject("slot")->GetTransform().SetLocalPosition({-1, 1, 0});
    Step();
    EXPECT_EQ(TakeHeard(), "slot enter, slot exit");

    Drag("vase", "card");
    // The exception is logged once instead of ending the test, and the dead object hears nothing
    // of the rest of the drag.
    EXPECT_EQ(Logged.Take("shattered"), 1);
    EXPECT_EQ(TakeHeard(), "");
}

TEST_F(PointerTest, EveryKeyIsSeenForOneFrame) {
    struct Listener final : Component {
        void Update() override {
            for (const Key key : EnumValues<Key>())
                if (Input::KeyDown(key))
                    Keys.push_back(key);
            Text += Input::Text();
        }

        // Starts with None, which is never seen as down, so that the list can equal the full
        // enumeration. A key seen in two frames would appear twice and break that.
        List<Key> Keys{Key::None};
        std::string Text;
    };
    const Handle<Listener> listener = FindObject("eye")->AddComponent<Listener>();
    for (const Key key : EnumValues<Key>())
        HitKey(key);
    // While text is being entered, the Q is not reported as a key, and the text holds only what
    // was typed.
    Input::SetTextEntry(true);
    HitKey(Key::Q);
    Type("Дыня q");
    Step();
    EXPECT_EQ(listener->Keys, List<Key>(EnumValues<Key>()));
    EXPECT_EQ(listener->Text, "Дыня q");
}

TEST_F(PointerTest, TheDriverSaysWhyItCannotTap) {
    // Each path fails for a different reason: missing, inactive, outside the screen, or covered.
    // The last names the object that would be hit instead.
    for (const auto& [path, why] : {std::pair{"nothing", "not in the scene"},
                                    {"asleep", "is inactive"},
                                    {"astray", "off the screen"},
                                    {"behind", "would hit 'test-scene/slot/shape'"}}) {
        const Target target = path;
        EXPECT_THAT([&] { Tap(target); }, ThrowsMessage<Exception>(HasSubstr(why)));
    }
}
