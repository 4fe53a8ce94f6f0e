/*
 * Checks which slots around a unit each kind of area reaches, by drawing a small field as text and
 * comparing the answers with an expected drawing. Single characters become real slot and unit
 * models, and each slot is put to `UnitEffects::SlotMatchesUnit` by itself.
 */
#include "battle/match/UnitEffects.h"

#include <gtest/gtest.h>

namespace {

using Area = Data::UnitEffectAppearanceAoeType;
using Protocol::UnitBase;

Ref<UnitModel> UnitOf(UnitBase base) {
    const auto meta = MakeRef<Protocol::UnitMeta>();
    meta->id = Protocol::UnitMetaId(static_cast<int>(base));
    meta->base = base;
    meta->base_hp = 10;
    // Zero damage makes the angel the non-attacking unit that the `AllyNonAttackVelmorInRange`
    // case finds.
    meta->base_damage_min = base == UnitBase::HEALTHY_ANGEL ? 0 : 5;
    return MakeRef<UnitModel>(meta, List<Handle<Data::UnitAppearanceData>>());
}

/// `content` is b (a bee), a (an angel), d (a dead bee), L (the leader's slot) or anything else for an empty slot.
Ref<SlotModel> SlotAt(int x, int y, char content) {
    const auto meta = MakeRef<Protocol::SlotMeta>();
    meta->position_x = x;
    meta->position_y = y;
    meta->unit_type = content == 'L' ? Protocol::UnitType::LEADER : Protocol::UnitType::BASIC;
    const auto slot = MakeRef<SlotModel>(Side::Player, meta, 1, UnitCosmetics(), nullptr);
    if (std::string_view("bad").find(content) != std::string_view::npos)
        slot->PlaceUnitByUserInteraction(UnitOf(content == 'a' ? UnitBase::HEALTHY_ANGEL : UnitBase::BUMBLE_BEE));
    if (content == 'd')
        slot->State()->hp = 0;
    return slot;
}

TEST(UnitEffectsTest, EachAreaReachesItsOwnSlots) {
    // Two lanes, the front to the right. The effect is that of a bee at the star.
    const std::string field = "L.b*a/..d.b";
    // `AllyUnitBehind` marks the slot two steps back although the range is 1, but not the leader's
    // slot behind it.
    const std::pair<Area, std::string> cases[]{
        {Area::AnyAllyUnitInRange, "--A-A/--ppA"},         {Area::SameBaseAllyUnitInRange, "--A--/----A"},
        {Area::SpecificBaseUnitInRange, "----A/-----"},    {Area::AllyUnitBehind, "-pA--/-----"},
        {Area::AllyEmptySlotBehind, "-A---/-----"},        {Area::EmptySlotInRange, "-----/---A-"},
        {Area::AllyNonAttackVelmorInRange, "----A/-----"}, {Area::None, "-----/-----"},
    };
    const Ref<SlotModel> source = SlotAt(3, 0, '*');
    for (const auto& [area, expected] : cases) {
        const Data::UnitEffectAppearance effect{.AoeType = area, .SpecificBase = UnitBase::HEALTHY_ANGEL, .Range = 1};
        std::string reached = field;
        // A lane takes 6 characters with its slash, so `d` at index 8 is x 2, y 1. The answer's
        // number, 0 to 2, picks its letter from "-pA", which ties the drawings to the order of
        // that enum.
        for (int i = 0; i < std::ssize(field); ++i)
            if (field[i] != '/')
                reached[i] = "-pA"[static_cast<int>(UnitEffects::SlotMatchesUnit(
                    *SlotAt(i % 6, i / 6, field[i]), *source, effect, *UnitOf(UnitBase::BUMBLE_BEE)))];
        EXPECT_EQ(reached, expected) << EnumName(area);
    }
}

} // namespace
