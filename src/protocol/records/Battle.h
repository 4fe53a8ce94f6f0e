#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/enums/Events.h"
#include "protocol/enums/Fields.h"

namespace Protocol {

/// What a unit has done in the match so far.
struct UnitStats : Record<UnitStats> {
    WIRE_FIELD(0, float, damage_done);
    WIRE_FIELD(1, float, healing_done);
    WIRE_FIELD(2, float, total_stun);
    WIRE_FIELD(3, int64_t, init_time);
    WIRE_FIELD(4, int64_t, death_time);
    WIRE_FIELD(5, int32_t, kills);
    WIRE_FIELD(6, float, dmg_increased);
    WIRE_FIELD(7, float, hp_max_increased);
};

/// The current values of the unit in a slot. Times are seconds on the match clock.
struct UnitState : Record<UnitState> {
    WIRE_FIELD(0, Required<UnitMetaId>, id);
    WIRE_FIELD(1, int32_t, hp); ///< Dead at 0 or less.
    WIRE_FIELD(2, int32_t, hp_max);
    WIRE_FIELD(3, float, rate_min);
    WIRE_FIELD(4, float, rate_max);
    WIRE_FIELD(5, bool, is_muted); ///< A muted unit cannot cast.
    WIRE_FIELD(6, float, special);
    WIRE_FIELD(7, int32_t, damage_min);
    WIRE_FIELD(8, int32_t, damage_max);
    WIRE_FIELD(9, float, action_cooldown_started);
    WIRE_FIELD(10, int32_t, priority);
    WIRE_FIELD(11, float, stun_time);
    WIRE_FIELD(12, Ref<UnitStats>, stats);
    WIRE_FIELD(13, float, activation_cooldown_started);
    WIRE_FIELD(14, bool, is_original);      ///< False: no spell button of its own.
    WIRE_FIELD(15, int32_t, spell_charges); ///< A leader needs one to cast.
    WIRE_FIELD(16, float, action_cooldown_ends);
    WIRE_FIELD(17, float, activation_cooldown_ends);
};

struct SlotState : Record<SlotState> {
    WIRE_FIELD(0, SlotMetaId, id);
    WIRE_FIELD(1, Ref<UnitState>, unit, .IsOptional = true); ///< Absent on an empty slot.
};

/// One side's battle field.
struct FieldState : Record<FieldState> {
    WIRE_FIELD(0, FieldMetaId, id);
    WIRE_FIELD(1, Ref<List<Ref<SlotState>>>, slots);
};

struct PlayerState : Record<PlayerState> {
    WIRE_FIELD(0, Ref<FieldState>, field, .IsOptional = true);
    WIRE_FIELD(1, int32_t, index);
    WIRE_FIELD(2, int32_t, money);
};

/// A slot of one of the two players.
struct EventTarget : Record<EventTarget> {
    WIRE_FIELD(0, int32_t, player_index);
    WIRE_FIELD(1, SlotMetaId, slot_id);
};

/// The amount of an event.
struct EventChange : Record<EventChange> {
    WIRE_FIELD(0, EventChangeType, type);
    WIRE_FIELD(1, float, value);
};

/// One thing that happened in a battle: `source` acted on `target`.
struct Event : Record<Event> {
    WIRE_FIELD(0, EventType, type);
    WIRE_FIELD(1, Ref<EventChange>, change, .IsOptional = true);
    WIRE_FIELD(2, Ref<EventTarget>, source);
    WIRE_FIELD(3, Ref<EventTarget>, target);
};

/// The slot at which the player aims a spell.
struct UnitActivationTarget : Record<UnitActivationTarget> {
    WIRE_FIELD(0, int32_t, player_index);
    WIRE_FIELD(1, SlotMetaId, slot);
};

} // namespace Protocol
