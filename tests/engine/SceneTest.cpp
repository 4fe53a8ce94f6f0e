/*
 * Opens small scenes written as text and checks the order of component hooks, then destruction,
 * copying and reparenting. Probe appends every hook that runs to one shared journal as "name.hook
 * ", and TakeJournal hands that text over and empties it, so an assertion sees only what happened
 * since the last take. SceneTest registers both probe types first, because the scene text refers
 * to them by name.
 */
#include "engine/assets/DataEvent.h"
#include "support/EngineTest.h"

namespace {

struct Journal {
    std::string Text;
};

std::string TakeJournal() {
    return std::exchange(PerRun<Journal>().Text, {});
}

class Probe : public Component {
public:
    static void Describe(TypeBuilder<Probe>& type) {
        type.Field("Friend", &Probe::Friend);
        type.Field("Disabled", &Probe::Disabled);
        type.Field("Throws", &Probe::Throws);
        type.Method("Perish", &Probe::Perish);
    }

    // Registered as a method so that scene text can name it as the call of a DataEvent.
    void Perish() { Destroy(GetGameObject()); }

    Handle<Probe> Friend;
    DataEvent<> Disabled;
    bool Throws = false;

private:
    void Note(std::string_view hook) { PerRun<Journal>().Text += Format("{}.{} ", Name(), hook); }

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }

    void Update() override {
        // The throw comes before the note, so a throwing probe leaves no "update" in the journal.
        if (Throws)
            throw Exception("blight");
        Note("update");
    }

    void OnDisable() override {
        // Noted before the event is raised, so whatever the event's target does is journaled after
        // this entry.
        Note("disable");
        Disabled.Raise();
    }
};

struct EarlyProbe : Probe {
    static void Describe(TypeBuilder<EarlyProbe>& type) {
        type.Base<Probe>();
        type.WakeOrder(-1);
    }
};

struct SceneTest : EngineTest {
    SceneTest() { Types().Add<Probe, EarlyProbe>(); }
};

TEST_F(SceneTest, RunsHooksInOrderAndOutlivesOneThatThrows) {
    const auto scene = Open(R"(
scene:
  type: Template
  children:
    a: { Probe: { Throws: true } }
    b: { EarlyProbe: {} }
    off: { Probe: { Enabled: false } }
    hidden: { active: false, Probe: {} }
)");
    // b wakes first through its order of -1, although a is listed first. A disabled component
    // still gets awake, but one on an inactive object gets nothing, and so no destroy later.
    EXPECT_EQ(TakeJournal(), "b.awake b.enable a.awake a.enable off.awake ");
    Step();
    EXPECT_EQ(TakeJournal(), "b.start a.start b.update ");
    EXPECT_EQ(Logged.Take("blight"), 1);

    const auto a = Find<Probe>("a");
    Destroy(scene);
    EXPECT_EQ(TakeJournal(), "a.disable b.disable off.destroy b.destroy a.destroy ");
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Perish(), NullReferenceError);
}

TEST_F(SceneTest, AHookMayDestroyTheParentOfAnObjectBeingDestroyed) {
    Open(R"(
scene:
  type: Template
  Probe: {}
  children:
    child: { Probe: { Disabled: { Target: ^scene, Call: Perish } } }
)");
    TakeJournal();
    Destroy(Scene::Find("child"));
    // The child's disable hook raises Disabled, which calls Perish on the root while the child is
    // half destroyed. The child must still get its destroy hook, and exactly once.
    EXPECT_EQ(TakeJournal(), "child.disable scene.disable scene.destroy child.destroy ");
    EXPECT_TRUE(Scene::Roots().empty());
    Step();
}

TEST_F(SceneTest, ACopyRefersToItsOwnPartsAndSharesTheRest) {
    Open(R"(
scene:
  type: Template
  children:
    outsider: { Probe: {} }
    pair:
      Probe: { Friend: ^twin }
      children:
        twin: { Probe: { Friend: ^outsider } }
)");
    const auto copy = Instantiate(Find<Probe>("pair"));
    EXPECT_TRUE(copy->Friend->GetTransform().IsChildOf(copy->GetTransform()));
    EXPECT_TRUE(copy->Friend->Friend == Find<Probe>("outsider"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndFollowsTheNewParentsActivity) {
    Open(R"(
scene:
  type: Template
  children:
    table: { active: false, Transform: { Position: [1, 2, 3], Rotation: [0, 90, 0], Scale: 2 } }
    cup: { Transform: { Position: [1, 2, 1] }, Probe: {} }
)");
    const auto cup = Find<Transform>("cup");
    cup->SetParent(Find<Transform>("table"));
    // The cup is (0, 0, -2) away from the table. Undoing the turn of 90 degrees gives (2, 0, 0),
    // and undoing the scale of 2 gives (1, 0, 0).
    EXPECT_LT(glm::distance(cup->LocalPosition(), Vec3(1, 0, 0)), 1e-5f);
    EXPECT_FALSE(Find<Probe>("cup")->IsActiveAndEnabled());
    Find<Transform>("table")->SetLocalPosition({0, 0, 0});
    EXPECT_LT(glm::distance(cup->Position(), Vec3(0, 0, -2)), 1e-5f);
    // The cup is already below the table, so this would close a loop.
    EXPECT_THROW(Find<Transform>("table")->SetParent(cup), InvalidOperationError);
}

} // namespace
