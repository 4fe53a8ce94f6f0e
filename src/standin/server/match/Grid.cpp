/*
 * Answers questions of place: how far apart two slots are, what an area covers and where a unit
 * fits best. All of it rests on the highest row and lane, which are found once on construction.
 */
#include "standin/server/match/Grid.h"

namespace Standin {

using namespace Protocol;

int CountOf(const Lineup& lineup, UnitType type) {
    return static_cast<int>(
        std::ranges::count(lineup, type, [](const auto& entry) { return entry.second->Kind.type; }));
}

Grid::Grid(const Ref<FieldMeta>& field) : _field(field) {
    for (const Ref<SlotMeta>& slot : Slots()) {
        _slots[slot->id] = slot;
        _frontRow = std::max(_frontRow, slot->position_x);
        _lastLane = std::max(_lastLane, slot->position_y);
    }
}

int Grid::LanesBetween(SlotMetaId own, SlotMetaId enemy) const {
    // The sides face each other with their lanes mirrored: if the last lane is 4, own lane 1 faces
    // enemy lane 3.
    return std::abs(_lastLane - (*this)[enemy].position_y - (*this)[own].position_y);
}

bool Grid::AreNeighbours(SlotMetaId a, SlotMetaId b) const {
    return a != b && Covers(SpellTargetType::ALLY_AREA_3X3, a, b);
}

bool Grid::Covers(SpellTargetType type, SlotMetaId aim, SlotMetaId slot) const {
    if ((*this)[slot].unit_type != UnitType::BASIC)
        return false;
    const int dx = (*this)[slot].position_x - (*this)[aim].position_x;
    const int dy = (*this)[slot].position_y - (*this)[aim].position_y;
    switch (type) {
        using enum SpellTargetType;
    case ALLY_AREA_2X2:
    case ENEMY_AREA_2X2:
        // The aim is the corner with the lowest row and lane, not the centre: aiming at row 1,
        // lane 1 covers rows and lanes 1 and 2.
        return (dx == 0 || dx == 1) && (dy == 0 || dy == 1);
    case ALLY_AREA_3X3:
    case ENEMY_AREA_3X3:
        return std::abs(dx) < 2 && std::abs(dy) < 2;
    case ALLY_AREA_VERTICAL_3:
    case ENEMY_AREA_VERTICAL_3:
        return dx == 0 && std::abs(dy) < 2;
    case ALLY_AREA_HORIZONTAL_3:
    case ENEMY_AREA_HORIZONTAL_3:
        return dy == 0 && std::abs(dx) < 2;
    default:
        return slot == aim;
    }
}

List<SlotMetaId> Grid::FreeSlotsFor(const UnitKind& kind, const Lineup& lineup) const {
    List<SlotMetaId> free;
    for (const Ref<SlotMeta>& slot : Slots())
        if (slot->unit_type == kind.type && !lineup.contains(slot->id))
            free.push_back(slot->id);
    std::ranges::stable_sort(free, {}, [&](SlotMetaId id) {
        const SlotMeta& slot = (*this)[id];
        // The wanted row comes first, counted back from the front, then closeness to the middle.
        // Doubling avoids halves: with last lane 3, lanes 1 and 2 both give 1.
        return std::pair(std::abs(_frontRow - kind.row - slot.position_x), std::abs(2 * slot.position_y - _lastLane));
    });
    return free;
}

} // namespace Standin
