/*
 * Checks the path of a payload from a dragger to a receiver. The tests call the pointer handlers
 * directly, as the engine would, and each callback adds a line to one journal, so the expected
 * text fixes the order of calls across source and targets. The payload is the pointer's id, which
 * tells simultaneous drags apart in that text. A drag ends in either a delivery or a cancel, and
 * its ghost object goes with it.
 */
#include "battle/drag/DragReceiver.h"
#include "battle/drag/Dragger.h"
#include "support/EngineTest.h"

namespace {

// Note and Heard reach the same text through this type.
struct Journal : std::string {};

void Note(const std::string& line) {
    Journal& journal = PerRun<Journal>();
    journal += (journal.empty() ? "" : ", ") + line;
}

/// Hands out the id of the pointer.
struct Source final : Dragger<int> {
    Drag DragStarted(const Engine::PointerEvent& event) override {
        // The ghost is what the drag carries on screen, while the id is the data a receiver is
        // asked about and given.
        return Carry(GameObject::Create("ghost")->GetTransform(), event.PointerId);
    }

    void DragWasReceived(const int& data, const Receiver&) override { Note(Format("received {0}", data)); }
    void DragWasCancelled(const int& data) override { Note(Format("cancelled {0}", data)); }
};

struct Bin final : DragReceiver<int> {
    bool CanReceive(const int&) const override { return IsOpen; }
    void Receive(const int& data) override { Note(Format("{0} takes {1}", Name(), data)); }
    void DragOverEnter(const int&) override { Note(Name() + " entered"); }
    void DragOverExit(const int&) override { Note(Name() + " left"); }

    // Cleared by a test in the middle of a drag, to make a target refuse what it had accepted on
    // entry.
    bool IsOpen = true;
};

class DragDropTest : public EngineTest {
protected:
    static std::string Heard() { return PerRun<Journal>(); }

    const Handle<Source> From = GameObject::Create("source")->AddComponent<Source>();
    const Handle<Bin> A = GameObject::Create("a")->AddComponent<Bin>();
    const Handle<Bin> B = GameObject::Create("b")->AddComponent<Bin>();
    const Engine::PointerEvent Thumb{.PointerId = 0};
    const Engine::PointerEvent Finger{.PointerId = 1};
};

TEST_F(DragDropTest, TheLastTargetEnteredGetsThePayload) {
    From->OnBeginDrag(Thumb);
    // A repeated begin for the same pointer must leave neither a second ghost nor a cancel in the
    // journal.
    From->OnBeginDrag(Thumb);
    A->OnPointerEnter(Thumb);
    B->OnPointerEnter(Thumb);
    // B has already replaced A as the target, so this late exit must not take the payload away
    // from B.
    A->OnPointerExit(Thumb);
    From->OnEndDrag(Thumb);
    EXPECT_EQ(Heard(), "a entered, a left, b entered, b takes 0, b left, received 0");
    EXPECT_FALSE(Scene::Find("ghost"));
}

TEST_F(DragDropTest, EachPointerHasItsOwnDragAndTargetsAreAskedAgainAtTheDrop) {
    From->OnBeginDrag(Thumb);
    From->OnBeginDrag(Finger);
    A->OnPointerEnter(Thumb);
    B->OnPointerEnter(Finger);
    // A agreed when the thumb entered, but it is asked again at the drop. The thumb's drag is
    // therefore cancelled, while the finger's still reaches B.
    A->IsOpen = false;
    From->OnEndDrag(Thumb);
    From->OnEndDrag(Finger);
    EXPECT_EQ(Heard(), "a entered, b entered, a left, cancelled 0, b takes 1, b left, received 1");
}

TEST_F(DragDropTest, ACancelNeverDelivers) {
    From->OnBeginDrag(Thumb);
    From->OnBeginDrag(Finger);
    A->OnPointerEnter(Thumb);
    // Disabling the source cancels the drags of both pointers. The target under the thumb is left
    // first, and the end that follows finds no drag and adds nothing.
    From->SetEnabled(false);
    From->OnEndDrag(Thumb);
    EXPECT_EQ(Heard(), "a entered, a left, cancelled 0, cancelled 1");
    EXPECT_FALSE(Scene::Find("ghost"));
    EXPECT_FALSE(DragDropSystem::IsDragging(Finger));
}

} // namespace
