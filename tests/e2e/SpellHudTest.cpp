/*
 * Tries the spell buttons of a battle: casting by tap and by drag, feeding the leader, the death
 * and revival of a unit, and the fit of a full tray on several screens. Each test puts units
 * straight into the match, starts the battle and then finds the buttons by index. The index
 * follows the order of the slots, so moving a unit to another slot can change which button a test
 * presses.
 */
#include "engine/os/Display.h"
#include "engine/ui/Canvas.h"
#include "support/MatchTest.h"

using Protocol::SlotMetaId, Protocol::UnitBase;

namespace {

struct SpellHudTest : MatchTest {
    void Put(Side side, SlotMetaId slot, UnitBase base) {
        // The players are numbered 1 and 2, so taking one from 3 gives the other: 3 - 1 = 2 and 3
        // - 2 = 1.
        const int player = side == Side::Player ? Match().PlayerIndex() : 3 - Match().PlayerIndex();
        // A unit's id is a thousand times its base, plus one: a base of 4 gives 4001.
        Match().SetUnit({player, slot}, Protocol::UnitMetaId(1000 * static_cast<int>(base) + 1));
    }

    static std::string Button(int index) { return Format("unit-spell[{}]", index); }
    bool IsReady(int index) { return IsVisible(Button(index) + "/ready"); }
};

TEST_F(SpellHudTest, SpellsAreTappedDraggedAndFedToTheLeader) {
    StartAtMenu();
    StartMatch();
    // The buttons keep the order of the slots.
    enum { Shroomi, Sunny, Bud, Shelly };
    Put(Side::Player, SlotMetaId::SLOT_2_1, UnitBase::SHROOMI);
    Put(Side::Player, SlotMetaId::SLOT_2_3, UnitBase::SUNNY);
    Put(Side::Player, SlotMetaId::SLOT_3_2, UnitBase::BUD);
    Put(Side::Player, SlotMetaId::SLOT_4_2, UnitBase::SHELL);
    Put(Side::Opponent, SlotMetaId::SLOT_2_1, UnitBase::SHELL);
    StartBattle();
    WaitFor(Button(Shelly) + "/ready");
    Advance(0.5);
    Screenshot("spells-ready");
    Tap("leader-spell");
    WaitFor(Target::Text("Feed it: tap the crown under a ready card")); // where its charges come from
    Advance(0.4);
    Screenshot("spells-leader-hint");

    Tap(Button(Shelly) + "/cast");
    WaitUntil([&] { return !IsReady(Shelly); }, 1);

    const Ref<SlotModel> victim = FieldOf(Side::Opponent)->GetSlot(SlotMetaId::SLOT_2_1);
    // The spell tells on its target by lowering this figure, so the value from before the cast is
    // kept to compare with.
    const int damage = victim->State()->damage_max;
    // The drag is done in parts, because the aiming marks show only while the button is held.
    Press(Button(Shroomi) + "/cast");
    MoveTo(PathOf(*victim));
    EXPECT_TRUE(IsVisible(Button(Shroomi) + "/aiming"));
    EXPECT_TRUE(IsVisible("leader-spell/arrow"));
    Release();
    WaitUntil([&] { return victim->State()->damage_max < damage; }, 2);
    EXPECT_FALSE(IsVisible(Button(Shroomi) + "/aiming"));

    Tap(Button(Sunny) + "/feed");
    WaitUntil([&] { return TextOf("leader-spell") == "1"; }, 1);
    // Dragging a spell onto the leader feeds it as the tap on the crown does, one charge each.
    Drag(Button(Bud) + "/cast", "leader-spell");
    WaitUntil([&] { return TextOf("leader-spell") == "2"; }, 1);
    Advance(0.5);
    Screenshot("spells-fed");

    Tap("leader-spell");
    WaitFor("leader-spell/uncharged", 1);
}

TEST_F(SpellHudTest, AFallenUnitCannotCastUntilItIsRevived) {
    StartAtMenu();
    StartMatch();
    Put(Side::Player, SlotMetaId::SLOT_2_1, UnitBase::GHOST);
    Put(Side::Player, SlotMetaId::SLOT_4_2, UnitBase::DUMMY);
    StartBattle();
    const Ref<SlotModel> dummy = FieldOf(Side::Player)->GetSlot(SlotMetaId::SLOT_4_2);
    // The button has to be ready first, or the check after the fall would pass for a spell that
    // was not ready yet.
    WaitFor(Button(1) + "/ready");
    WaitUntil([&] { return dummy->Hp() == 0; }, 30);
    Advance(0.3);
    EXPECT_FALSE(IsReady(1));

    Tap(Button(0) + "/cast");
    WaitUntil([&] { return dummy->Hp() > 0; }, 2);
    Advance(0.2);
    Screenshot("spells-revived");
    // The revived unit must not wait long to cast: revived at 40 seconds of the match, it has to
    // be ready before 50.
    EXPECT_LT(dummy->State()->activation_cooldown_ends, Match().Time() + 10);
}

class SpellHudSizeTest : public SpellHudTest, public testing::WithParamInterface<Vec2Int> {};

// Seven units, the most that a round allows, and the leader.
TEST_P(SpellHudSizeTest, AFullLineUpKeepsTheTrayOnTheScreen) {
    StartAtMenu();
    Resize(GetParam());
    StartMatch();
    const UnitBase bases[] = {UnitBase::SHROOMI, UnitBase::SUNNY, UnitBase::BUD, UnitBase::SHELL,
                              UnitBase::CACTO,   UnitBase::GHOST, UnitBase::SEED};
    const SlotMetaId slots[] = {SlotMetaId::SLOT_2_1, SlotMetaId::SLOT_2_2, SlotMetaId::SLOT_2_3, SlotMetaId::SLOT_3_1,
                                SlotMetaId::SLOT_3_2, SlotMetaId::SLOT_3_3, SlotMetaId::SLOT_4_2};
    for (int i = 0; i < 7; ++i)
        Put(Side::Player, slots[i], bases[i]);
    StartBattle();
    // The seventh button is the last, so the whole tray is there once it shows.
    WaitFor(Button(6));
    Advance(0.5);
    Screenshot(Format("spells-full-{0}x{1}", GetParam().x, GetParam().y));

    // Clear of the sides, rather than pressed against them.
    const float margin = 24 * Engine::Canvas::ScaleFactor();
    // The second value is a size, so both margins come off the width: at a scale of 1, a screen
    // 540 wide leaves 24 to 516. The height has no margin.
    const Rect screen{{margin, 0}, Vec2(Engine::Display::Size()) - Vec2(2 * margin, 0)};
    const auto expectInside = [&](const std::string& path) {
        const Rect rect = Find<Engine::RectTransform>(path)->WorldRect();
        EXPECT_TRUE(screen.Contains(rect.Min) && screen.Contains(rect.Max())) << path << " reaches the screen's edge";
    };
    for (int i = 0; i < 7; ++i)
        expectInside(Button(i) + "/cast");
    for (const char* part : {"leader-spell/rim", "leader-spell/meter/count"})
        expectInside(part);
}

// The shapes run from narrow to wide, and the names, such as 540x960, keep to the letters and
// digits that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Screens, SpellHudSizeTest,
                         testing::Values(Vec2Int(540, 960), Vec2Int(480, 1120), Vec2Int(720, 960)),
                         [](const auto& info) { return Format("{0}x{1}", info.param.x, info.param.y); });

} // namespace
