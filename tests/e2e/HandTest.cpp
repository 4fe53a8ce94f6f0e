/*
 * Plays the build phase and the start of a battle against a test server, moving cards between hand
 * and field by tap and drag. Pointer input changes the client's field, and the server's own match
 * state is then read to confirm that both agree. Tests therefore give the server time to answer
 * before they trust what the field shows. Cards that a match should accept must be granted before
 * that match starts.
 */
#include "battle/drag/UICardDraggerView.h"
#include "battle/drag/UIUnitItem.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "protocol/messages/Matchmaking.h"
#include "support/MatchTest.h"

namespace {

using enum Protocol::SlotMetaId;
using Protocol::UnitBase;

class HandTest : public MatchTest {
protected:
    void StartBuilding() {
        StartAtMenu();
        StartMatch();
    }

    // Writes the card straight into the server's profile, then syncs and steps a round trip so
    // that the client has it too.
    void Grant(UnitBase base) {
        Server().Player().Profile().CardFor(base, Server().Player().Now()).bronze = 1;
        Server().Player().Sync();
        Step(RoundTripFrames);
    }

    static Ref<FieldModel> OwnField() { return FieldOf(Side::Player); }

    /// The player's ordinary units, once the server has answered. It must have the same ones.
    std::string Lineup() {
        // The client may show a placement before the server has accepted or refused it, so reading
        // at once could catch a state that is about to change.
        Advance(0.5);
        std::string lineup;
        const auto truth = Match().FieldOf(Match().PlayerIndex());
        for (const auto& state : *truth->slots) {
            const Ref<SlotModel> slot = OwnField()->GetSlot(state->id);
            // Empty slots are compared as well, with nullopt standing for no unit, so a unit left
            // on one side alone fails here.
            EXPECT_EQ(slot->UnitId(), state->unit ? state->unit->id.AsOptional() : std::nullopt);
            // Units of other types, such as the leader, are compared above but left out of the
            // text. With BUD alone on the field the result is "SLOT_4_2:BUD ", including the
            // trailing space.
            if (slot->Unit() && slot->UnitType() == Protocol::UnitType::BASIC)
                lineup += Format("{0}:{1} ", slot->Id(), slot->Unit()->Base());
        }
        return lineup;
    }

    static int CardCount() { return Scene::FindComponents<UICardDraggerView>().Count(); }
    static bool HasGhost() { return static_cast<bool>(Scene::FindComponent<UIUnitItem>()); }
};

// The parameter chooses between mouse (false) and touch (true), so the same steps run once with
// each.
class HandPointerTest : public HandTest, public testing::WithParamInterface<bool> {};

TEST_P(HandPointerTest, CardsArePlacedMovedAndTakenBack) {
    UsesTouch = GetParam();
    StartBuilding();
    Screenshot("hand");
    EXPECT_EQ(CardCount(), 5);

    Drag("hand/BUD", "own-field/slot-4-2");
    EXPECT_EQ(Lineup(), "SLOT_4_2:BUD ");
    EXPECT_EQ(CardCount(), 4);

    Press("hand/BUMBLE_BEE");
    MoveTo("own-field/slot-3-3");
    Advance(0.3);
    Screenshot("hand-dragging");
    EXPECT_EQ(Scene::FindComponents<Engine::LineRenderer>().Count(), 1) << "the bee draws on its neighbour";
    Release();
    Advance(0.15);
    Screenshot("hand-dropped");
    EXPECT_EQ(Lineup(), "SLOT_3_3:BUMBLE_BEE SLOT_4_2:BUD ");

    Drag("own-field/slot-4-2", "own-field/slot-2-1");
    EXPECT_EQ(Lineup(), "SLOT_2_1:BUD SLOT_3_3:BUMBLE_BEE ");
    // Dropping a unit on an occupied slot of its own field swaps the two, so BUD and BUMBLE_BEE
    // trade places and the hand stays at 5 - 2 = 3 cards.
    Drag("own-field/slot-2-1", "own-field/slot-3-3");
    EXPECT_EQ(Lineup(), "SLOT_2_1:BUMBLE_BEE SLOT_3_3:BUD ");
    EXPECT_EQ(CardCount(), 3);

    Press("own-field/slot-2-1");
    MoveTo("own-field/slot-2-2");
    MoveTo("hand/return-area");
    Advance(0.3);
    Screenshot("hand-returning");
    Release();
    EXPECT_EQ(Lineup(), "SLOT_3_3:BUD ");
    // A unit's head stands before the next slot.
    const Vec3 head = OwnField()->GetSlot(SLOT_3_3)->WorldSpaceGroundPosition() + 1.1f * Math::Up;
    // A tap on a placed unit returns it to the hand. The point lies 1.1 above the ground of
    // SLOT_3_3, so it has to pick the unit there and not the slot seen behind it.
    Tap(Vec2(Engine::Camera::Main()->WorldToScreenPoint(head)));
    EXPECT_EQ(Lineup(), "");
    EXPECT_EQ(CardCount(), 5);
    EXPECT_FALSE(HasGhost());
}

INSTANTIATE_TEST_SUITE_P(MouseAndFinger, HandPointerTest, testing::Bool());

TEST_F(HandTest, ADropWhereTheCardCannotStandChangesNothing) {
    StartBuilding();
    Drag("hand/BUD", "own-field/slot-4-2");
    // In turn: a slot already taken by BUD, the leader's slot, an enemy slot and the return area.
    for (const char* slot : {"own-field/slot-4-2", "own-field/slot-1-2", "enemy-field/slot-4-1", "hand/return-area"}) {
        Press("hand/DUMMY");
        // Passing over a free slot first matters: if the drag remembered its last valid target,
        // the drop would put DUMMY on slot 2-2 and change the lineup.
        MoveTo("own-field/slot-2-2");
        MoveTo(slot);
        Release();
        EXPECT_EQ(Lineup(), "SLOT_4_2:BUD ") << slot;
        EXPECT_TRUE(IsVisible("hand/DUMMY")) << slot;
    }
}

TEST_F(HandTest, TapsFillTheFieldAndThenTheHandIsLocked) {
    StartBuilding();
    for (const char* card : {"hand/BUD", "hand/DUMMY", "hand/SHROOMI"}) {
        Tap(card);
        WaitUntilGone(card);
    }
    // Taps leave the choice of slots to the game, so the lineup is recorded here instead of being
    // spelled out.
    const std::string full = Lineup();
    EXPECT_EQ(CardCount(), 2);
    Screenshot("hand-full");

    // With three units placed, neither a tap nor a drag may take a further card out, and the drag
    // must not even create a ghost.
    Tap("hand/SEED");
    Press("hand/SEED");
    MoveTo("own-field/slot-2-4");
    EXPECT_FALSE(HasGhost());
    Release();
    EXPECT_EQ(Lineup(), full);
}

TEST_F(HandTest, ARefusedPlacementGivesTheCardBack) {
    StartBuilding();
    // The card reaches the hand's second page, but the match was set up without it.
    Grant(UnitBase::CACTO);
    Tap("hand/next-page");
    Drag("hand/CACTO", "own-field/slot-4-2");
    EXPECT_EQ(Lineup(), "");
    // Playing CACTO emptied the second page and turned the hand back to the first, so the page has
    // to be turned again to see the returned card.
    Tap("hand/next-page");
    EXPECT_TRUE(IsVisible("hand/CACTO"));
}

TEST_F(HandTest, ACardTakenBackShowsWhicheverPageItIsOn) {
    StartAtMenu();
    Grant(UnitBase::CACTO);
    Send(Protocol::C2SStartTrainingRangeBattle{});
    WaitForBuildPhase();
    Logged.Take("Unknown GameMode");
    // Gives the screen point of a unit's body. It reads the slot it finds without a check, so the
    // unit must already be on the field.
    const auto unitOf = [](UnitBase base) {
        const Ref<SlotModel> slot =
            OwnField()->FirstOrDefault([&](const Ref<SlotModel>& s) { return s->UnitBase() == base; });
        return Vec2(Engine::Camera::Main()->WorldToScreenPoint(slot->WorldSpaceBodyCenter()));
    };
    // The first page empties and the hand turns to the second; when that empties too, it turns back to the first.
    for (const char* card : {"hand/BUD", "hand/DUMMY", "hand/BUMBLE_BEE", "hand/SHROOMI", "hand/SEED", "hand/CACTO"}) {
        Tap(card);
        WaitUntilGone(card);
    }
    Tap(unitOf(UnitBase::CACTO));
    WaitFor("hand/CACTO");
    // CACTO is the one card in hand, so there is no second page to turn to.
    EXPECT_FALSE(IsVisible("hand/next-page"));

    Tap("hand/CACTO");
    WaitUntilGone("hand/CACTO");
    Press(unitOf(UnitBase::CACTO));
    // Moving 60 units off the unit first makes this a drag, the other way of taking a unit back
    // besides the tap above.
    MoveTo(unitOf(UnitBase::CACTO) - Vec2(0, 60));
    MoveTo("hand/return-area");
    Release();
    WaitFor("hand/CACTO");
}

TEST_F(HandTest, AnotherLeaderCanBeChosen) {
    StartAtMenu();
    for (const UnitBase base : {UnitBase::CEPHEUS, UnitBase::CACTO, UnitBase::SUNNY})
        Grant(base);
    StartMatch();
    Screenshot("hand-leaders");
    for (const UnitBase leader : {UnitBase::CEPHEUS, UnitBase::LEO}) {
        Tap(Format("hand/leaders/{0}", leader));
        // Called for its wait and its comparison with the server; the text is not needed, because
        // leaders do not appear in it.
        Lineup();
        EXPECT_EQ(OwnField()->GetSlot(SLOT_1_2)->UnitBase(), leader);
    }
}

TEST_F(HandTest, EveryFieldShowsItsSlotsWhereTheServerHasThem) {
    const auto check = [&](const auto& request, int slotCount, Vec2Int window) {
        StartAtMenu();
        Resize(window);
        Send(request);
        WaitForBuildPhase();
        Tap("hand/BUD");
        Advance(1);
        Screenshot(Format("field-of-{0}", slotCount));

        const Ref<FieldModel> field = OwnField();
        const Ref<SlotModel> corner = field->GetSlot(SLOT_3_1);
        int count = 0;
        field->ForEach([&](const Ref<SlotModel>& slot) {
            ++count;
            const Vec3 offset = slot->WorldSpaceGroundPosition() - corner->WorldSpaceGroundPosition();
            // Compares directions from the corner slot, not distances: each axis becomes -1, 0 or
            // 1. World z is matched with local x and world x with local y, so a world offset of x
            // 2, z -3 requires local signs of (-1, 1).
            EXPECT_EQ(glm::sign(Vec2(offset.z, offset.x)), glm::sign(Vec2(slot->LocalPosition - corner->LocalPosition)))
                << Format("{0}", slot->Id());
        });
        // Without the count, a field that lacked some slots would still pass the loop.
        EXPECT_EQ(count, slotCount);
    };
    check(Protocol::C2SStartTutorialMatch{}, 12, {540, 960});
    check(Protocol::C2SStartMatchmaking{}, 13, {720, 960});
    check(Protocol::C2SStartTrainingRangeBattle{}, 21, {412, 960});
    Logged.Take("Unknown GameMode");
}

TEST_F(HandTest, TheBattleEndsADragAndLeavesTappedUnitsStanding) {
    StartBuilding();
    Drag("hand/BUD", "own-field/slot-2-1");
    Press("hand/DUMMY");
    MoveTo("own-field/slot-4-2");
    // The battle starts while DUMMY is still held. The ghost has to vanish before the release,
    // which must then place nothing.
    Match().Ready();
    WaitUntil([] { return !HasGhost(); });
    Release();
    EXPECT_FALSE(OwnField()->GetSlot(SLOT_4_2)->UnitBase() == UnitBase::DUMMY);

    Advance(1);
    // In the build phase this tap would take BUD back into the hand; during battle it must leave
    // it standing.
    Tap("own-field/slot-2-1");
    EXPECT_EQ(OwnField()->GetSlot(SLOT_2_1)->UnitBase(), UnitBase::BUD);
}

TEST_F(HandTest, ASpellIsCastOnlyByADropOnWhatItCanTarget) {
    StartBuilding();
    Drag("hand/DUMMY", "own-field/slot-4-2");
    Drag("hand/SHROOMI", "own-field/slot-2-1");
    StartBattle();
    const Ref<SlotModel> caster = OwnField()->GetSlot(SLOT_2_1);
    WaitUntil([&] { return IsVisible("unit-spell") && caster->CanCastSpell(); }, 20);
    // A cast is recognised by the caster no longer being able to cast, after 0.7 to let it take
    // effect.
    const auto castsOn = [&](const char* slot) {
        Drag("unit-spell[0]/cast", slot);
        Advance(0.7);
        return !caster->CanCastSpell();
    };
    // The target that must fail comes first. After a successful cast the spell is spent, and
    // castsOn would return true for whatever slot followed.
    EXPECT_FALSE(castsOn("own-field/slot-3-4"));
    EXPECT_TRUE(castsOn("enemy-field/slot-4-2"));
}

} // namespace
