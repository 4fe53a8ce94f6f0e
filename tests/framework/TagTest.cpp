/*
 * Checks tags, which collect scene objects, and the selectors that walk, filter, combine and
 * observe these collections. Objects join and leave through TagThisGameObject as they are switched
 * on and off, the tag entries raise events for it, and selectors turn those into calls on an
 * observer. The tests toggle, rename, re-add or destroy objects and compare names in order: Names
 * shows what a selector yields now, Listener what it has reported over time.
 */
#include "FrameworkTest.h"
#include "framework/tags/AllExceptSelector.h"
#include "framework/tags/TagTableLookup.h"
#include "framework/tags/TagThisGameObject.h"

using namespace HVUtils::Tags;
using testing::HasSubstr;

namespace {

// Marks the objects that component selectors should find: card-bee and play carry it, card-bud
// does not.
struct Knob final : Component {};

template <class T>
std::string Names(const ISelector<T>& selector) {
    std::string names;
    selector.ApplyForEach([&](const Handle<T>& item) { names += item->Name() + " "; });
    return names;
}

template <class T>
struct Listener final : Trackable, ISelectionObserver<T> {
    void OnItemAddedToSelector(const Handle<T>& item) override { Heard += "+" + item->Name() + " "; }
    void OnItemRemovedFromSelector(const Handle<T>& item) override { Heard += "-" + item->Name() + " "; }
    std::string Heard;
};

class TagTest : public FrameworkTest {
protected:
    TagTest() {
        // The scene below names Knob, so its type has to be known before Open.
        Types().Add<Knob>();
        // An entry's key may differ from its name: data refers to Play as tags/Start, while
        // GetEntryByName takes "Play".
        Open(R"(
tags: { type: TagTable, Entries: [Card, { Name: Play, Key: Start }] }
scene:
  type: Template
  children:
    card-bud: { TagThisGameObject: { Tag: tags/Card } }
    card-bee: { TagThisGameObject: { Tag: tags/Card }, Knob: {} }
    play: { TagThisGameObject: { Tag: tags/Start }, Knob: {} }
)");
        Table = Assets::Get<TagTable>("tags");
        Cards = Table->GetEntryByName("Card");
    }

    Ref<ISelector<GameObject>> Select(const std::string& tag) {
        return TagTableLookup(Table->GetEntryByName(tag)).ToGameObjectSelector();
    }

    // Looks among inactive objects too, since otherwise a disabled one could not be switched back
    // on.
    static void SetActive(std::string_view name, bool active) { Scene::Find(name, true)->SetActive(active); }

    Handle<TagTable> Table;
    Ref<TagTableEntry> Cards;
};

TEST_F(TagTest, ObjectsJoinTheTagFirstAndLeaveItLast) {
    Listener<GameObject> listener;
    // AllObjectsEntry gathers the objects of both tags. An object enters its own tag before this
    // entry and leaves it after, so whoever hears of it here can still ask which tag it has.
    for (const Ref<TagTableEntry>& entry : {Cards, Table->AllObjectsEntry}) {
        entry->ObjectAdded.Subscribe(
            {&listener, [&, name = entry->Name](auto) { listener.Heard += "+" + name + " "; }});
        entry->ObjectRemoved.Subscribe(
            {&listener, [&, name = entry->Name](auto) { listener.Heard += "-" + name + " "; }});
    }
    Find<TagThisGameObject>("card-bud")->ReAdd();
    EXPECT_EQ(listener.Heard, "-All Objects -Card +Card +All Objects ");
    // Re-adding puts card-bud at the end of the walk.
    EXPECT_EQ(Names(*Select("Card")), "card-bee card-bud ");
    EXPECT_EQ(Names(*Select("Play")), "play ");
    // Names are matched by case, and the entry for all objects cannot be fetched by its name.
    EXPECT_FALSE(Table->GetEntryByName("card"));
    EXPECT_FALSE(Table->GetEntryByName("All Objects"));
}

TEST_F(TagTest, MistakesInDataAreReported) {
    // Both mistakes, the repeated A and the misspelt Crad, must come out of a single load.
    const std::string mistakes = TryLoad({{"bad.yaml", R"(
twice: { type: TagTable, Entries: [A, A] }
lost: { type: Template, TagThisGameObject: { Tag: tags/Crad } }
)"}});
    EXPECT_THAT(mistakes, HasSubstr("The tag 'A' repeats"));
    EXPECT_THAT(mistakes, HasSubstr("[TagThisGameObject] Unset tag in object lost"));
}

TEST_F(TagTest, AWalkMayDisableWhatItIsGiven) {
    // Disabling a card takes it out of the list being walked. If that made the walk skip the next
    // card, one would still be active below.
    Select("Card")->ApplyForEach([](const Handle<GameObject>& card) { card->SetActive(false); });
    EXPECT_FALSE(Cards->GetFirstActiveObject());
}

TEST_F(TagTest, AnObjectDestroyedWithoutLeavingHidesNoOther) {
    const auto ghost = GameObject::Create("ghost");
    // Added directly, without a TagThisGameObject that would take it out again. Switching card-bud
    // off and re-adding card-bee puts ghost first, so once destroyed it stands in front of the one
    // card that both lookups must find.
    Cards->Add(ghost);
    SetActive("card-bud", false);
    Find<TagThisGameObject>("card-bee")->ReAdd();
    Destroy(ghost);
    EXPECT_EQ(Select("Card")->TryGetFirst()->Name(), "card-bee");
    EXPECT_EQ(TagTableLookup(Cards).ToComponentSelector<Knob>()->TryGetFirst()->Name(), "card-bee");
}

TEST_F(TagTest, ComposedSelectorsQueryAndReportOnlyWhatPasses) {
    AndSelector<Knob> knobs(FilteredTagTableLookup(Cards, "-b").ToComponentSelector<Knob>(),
                            TagTableLookup(Table->AllObjectsEntry).ToComponentSelector<Knob>());
    // The result is both selections one after the other, not their overlap. card-bee passes the
    // name filter and is also among all objects, so it comes twice.
    EXPECT_EQ(Names(knobs), "card-bee card-bee play ");
    const auto shortName = [](const Handle<Knob>& knob) {
        return knob->Name().size() < 5 ? HVUtils::Option<std::string>(knob->Name()) : std::nullopt;
    };
    // Takes the first answer that is not empty: card-bee has 8 letters, play has 4.
    EXPECT_EQ(knobs.TrySelectFirstWhere(shortName), "play");

    Listener<Knob> listener;
    knobs.SetSelectionObserver(listener);
    // card-bud has no Knob, so nothing is reported.
    SetActive("card-bud", false);
    Scene::Find("card-bee")->SetName("wasp");
    // Under its new name the object fails the "-b" filter, so only the selector over all objects
    // reports it: one -wasp and one +wasp instead of two each.
    Find<TagThisGameObject>("wasp")->ReAdd();
    Destroy(Scene::Find("play"));
    knobs.UnsetSelectionObserver();
    SetActive("wasp", false);
    EXPECT_EQ(listener.Heard, "-wasp +wasp -play ");
}

TEST_F(TagTest, AllExceptFollowsBothSidesAndUnsubscribesWhenItGoes) {
    auto others = MakeRef<AllExceptSelector<GameObject>>(TagTableLookup(Table->AllObjectsEntry).ToGameObjectSelector(),
                                                         Select("Card"));
    Listener<GameObject> listener;
    others->SetSelectionObserver(listener);
    EXPECT_EQ(Names(*others), "play ");

    // Silent both times thanks to the order of joining and leaving: whenever card-bud enters or
    // leaves the full set, it is still in Card and thus excluded.
    SetActive("card-bud", false);
    SetActive("card-bud", true);
    // Changes to the excluded side count in reverse: leaving Card lets card-bee in, and adding
    // play to Card below takes play out.
    Cards->Remove(Scene::Find("card-bee"));
    EXPECT_EQ(Names(*others), "play card-bee ");
    Cards->Add(Scene::Find("play"));
    SetActive("card-bee", false);
    EXPECT_EQ(listener.Heard, "+card-bee -play -card-bee ");

    // Goes with its observer still set, so the selector itself has to drop its subscriptions to
    // both entries.
    others = nullptr;
    EXPECT_EQ(Cards->ObjectAdded.Count() + Table->AllObjectsEntry->ObjectRemoved.Count(), 0);
}

TEST_F(TagTest, TheWholeSceneCanBeSelectedButNotObserved) {
    SetActive("play", false);
    EXPECT_EQ(Names(*AllObjectsSelector<Knob>::AllActive()), "card-bee ");
    EXPECT_EQ(Names(*AllObjectsSelector<Knob>::AllActiveAndInactive()), "card-bee play ");
    AllObjectsSelector<Knob>::AllActive()->UnsetSelectionObserver();
    // Observing the whole scene is only logged as missing; it does not throw.
    EXPECT_EQ(Logged.Take("is not implemented"), 1);
}

} // namespace
