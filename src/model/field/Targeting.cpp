/*
 * Classifies one slot at a time as denied, selectable or selected for a spell. Permission comes
 * first, from side, life and occupancy; then the chosen slot is matched by identity for single
 * targets or by grid distance for areas. Nothing is stored, so a new choice means asking again for
 * each slot.
 */
#include "model/field/Targeting.h"

#include "model/field/SlotModel.h"

namespace Targeting {

TargetingMatchType SlotTargetingMatchType(const Ref<SlotModel>& subjectSlot, Side casterSide,
                                          Protocol::SpellTargetType targetType,
                                          const Ref<SlotModel>& selectedTargetSlot) {
    using enum Protocol::SpellTargetType;
    using enum TargetingMatchType;

    const bool ally = subjectSlot->Side == casterSide;
    // An empty slot has 0 hp, so alive also implies that a unit is there.
    const bool alive = subjectSlot->Hp() >= 1;
    const auto single = [&](bool allowed) {
        return !allowed ? Denied : subjectSlot == selectedTargetSlot ? Selected : Selectable;
    };
    // Areas look at the side alone: empty slots and dead units can be selected too.
    const auto area = [&](bool allowed, bool (*inArea)(Vec2Int, Vec2Int)) {
        if (!allowed)
            return Denied;
        // The null test must stay first, as no target may be chosen yet.
        const bool reached =
            selectedTargetSlot && inArea(subjectSlot->LocalPosition, selectedTargetSlot->LocalPosition);
        return reached ? Selected : Selectable;
    };

    // Decided before the target type is looked at, so an opponent's leader is denied even to
    // spells for living enemies.
    if (subjectSlot->UnitType() != Protocol::UnitType::BASIC)
        return single(casterSide == Side::Player && ally && alive);

    switch (targetType) {
    case ALLY_ALIVE_UNIT:
        return single(ally && alive);
    case ENEMY_ALIVE_UNIT:
        return single(!ally && alive);
    case ALLY_EMPTY_SLOT:
        return single(ally && !subjectSlot->Unit());
    case ALLY_DEAD_UNIT:
        // The unit must be tested as well, because an empty slot also counts as not alive.
        return single(ally && subjectSlot->Unit() && !alive);
    case ALLY_AREA_2X2:
        return area(ally, InRange2X2);
    case ENEMY_AREA_2X2:
        return area(!ally, InRange2X2);
    case ALLY_AREA_3X3:
        return area(ally, InRange3X3);
    case ENEMY_AREA_3X3:
        return area(!ally, InRange3X3);
    case ALLY_AREA_VERTICAL_3:
        return area(ally, InVerticalRange3);
    case ENEMY_AREA_VERTICAL_3:
        return area(!ally, InVerticalRange3);
    case ALLY_AREA_HORIZONTAL_3:
        return area(ally, InHorizontalRange3);
    case ENEMY_AREA_HORIZONTAL_3:
        return area(!ally, InHorizontalRange3);
    default:
        return Denied;
    }
}

bool InRange2X2(Vec2Int subject, Vec2Int selected) {
    // With (2,3) selected this takes (2,3), (3,3), (2,4) and (3,4): the comparisons drop the lower
    // neighbours from the 3x3 block.
    return subject.x >= selected.x && subject.y >= selected.y && InRange3X3(subject, selected);
}

bool InRange3X3(Vec2Int subject, Vec2Int selected) {
    return ManhattanRange(subject, selected) < 2;
}

bool InVerticalRange3(Vec2Int subject, Vec2Int selected) {
    return subject.x == selected.x && InRange3X3(subject, selected);
}

bool InHorizontalRange3(Vec2Int subject, Vec2Int selected) {
    return subject.y == selected.y && InRange3X3(subject, selected);
}

int ManhattanRange(Vec2Int a, Vec2Int b) {
    // The larger of the two axis distances: (1,1) to (3,2) gives max(2, 1) = 2, just outside the
    // 3x3 block.
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

} // namespace Targeting
