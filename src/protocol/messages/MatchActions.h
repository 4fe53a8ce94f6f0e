#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/enums/Fields.h"
#include "protocol/enums/Match.h"
#include "protocol/enums/Units.h"
#include "protocol/records/Battle.h"

namespace Protocol {

struct C2SGamePlaceCard : Record<C2SGamePlaceCard> {
    WIRE_FIELD(0, UnitBase, unit_base);
    WIRE_FIELD(1, SlotMetaId, slot);
};

/// Places a card on a slot that the server picks.
struct C2SGamePlaceCardAuto : Record<C2SGamePlaceCardAuto> {
    WIRE_FIELD(0, UnitBase, unit_base);
};

/// Takes the unit in a slot back into the hand.
struct C2SGameRemoveCard : Record<C2SGameRemoveCard> {
    WIRE_FIELD(0, SlotMetaId, slot);
};

struct C2SGameUnitMove : Record<C2SGameUnitMove> {
    WIRE_FIELD(0, SlotMetaId, slot_from);
    WIRE_FIELD(1, SlotMetaId, slot_to);
};

/// Casts the spell of the unit in a slot.
struct C2SGameActivateUnitInSlot : Record<C2SGameActivateUnitInSlot> {
    WIRE_FIELD(0, SlotMetaId, slot);
    WIRE_FIELD(1, ActivationSource, source);
    WIRE_FIELD(2, Ref<UnitActivationTarget>, target, .IsOptional = true);
};

/// Casts a unit's spell at a target that the server picks.
struct C2SGameActivateUnitInSlotAuto : Record<C2SGameActivateUnitInSlotAuto> {
    WIRE_FIELD(0, SlotMetaId, slot);
    WIRE_FIELD(1, ActivationSource, source);
};

/// Feeds the unit in `source` to the leader in `target`.
struct C2SGameFeedLeader : Record<C2SGameFeedLeader> {
    WIRE_FIELD(0, SlotMetaId, source);
    WIRE_FIELD(1, SlotMetaId, target);
};

struct C2SGameReady : Record<C2SGameReady> {};

struct C2SGamePause : Record<C2SGamePause> {
    WIRE_FIELD(0, bool, pause);
};

struct C2SGameSurrender : Record<C2SGameSurrender> {};

struct C2SGameBotPlaceUnit : Record<C2SGameBotPlaceUnit> {
    WIRE_FIELD(0, Required<UnitMetaId>, unit);
    WIRE_FIELD(1, SlotMetaId, slot);
};

} // namespace Protocol
