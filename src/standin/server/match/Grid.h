#pragma once

#include "protocol/records/Fields.h"
#include "standin/server/content/UnitKind.h"

#include <map>

namespace Standin {

/// A slot on the field of player 1 or 2.
struct Place {
    int Player;
    Protocol::SlotMetaId Slot;

    auto operator<=>(const Place&) const = default;
};

constexpr int Other(int player) {
    return 3 - player;
}

/// The units that one side has placed.
using Lineup = std::map<Protocol::SlotMetaId, const Unit*>;

int CountOf(const Lineup& lineup, Protocol::UnitType type);

/// The layout that both fields of a match have. They face each other: x grows towards the enemy, and y is the lane.
class Grid {
public:
    explicit Grid(const Ref<Protocol::FieldMeta>& field);

    Protocol::FieldMetaId Id() const { return _field->id; }
    const List<Ref<Protocol::SlotMeta>>& Slots() const { return *_field->slots; }
    bool Has(Protocol::SlotMetaId slot) const { return _slots.contains(slot); }
    const Protocol::SlotMeta& operator[](Protocol::SlotMetaId slot) const { return *_slots.at(slot); }

    /// How many lanes apart two slots of opposite fields are.
    int LanesBetween(Protocol::SlotMetaId own, Protocol::SlotMetaId enemy) const;
    bool AreNeighbours(Protocol::SlotMetaId a, Protocol::SlotMetaId b) const;
    /// Whether a spell that is aimed at one slot reaches another of the same field.
    bool Covers(Protocol::SpellTargetType type, Protocol::SlotMetaId aim, Protocol::SlotMetaId slot) const;

    /// The empty slots that take a unit, those that suit it best first.
    List<Protocol::SlotMetaId> FreeSlotsFor(const UnitKind& kind, const Lineup& lineup) const;

private:
    Ref<Protocol::FieldMeta> _field;
    std::map<Protocol::SlotMetaId, Ref<Protocol::SlotMeta>> _slots;
    int _frontRow = 0;
    int _lastLane = 0;
};

} // namespace Standin
