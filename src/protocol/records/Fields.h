/*
 * Describes the slots that make up a battle field, and which unit stands in which slot, as boss
 * set-ups use it.
 */
#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/enums/Fields.h"
#include "protocol/enums/Units.h"

namespace Protocol {

struct SlotMeta : Record<SlotMeta> {
    WIRE_FIELD(0, SlotMetaId, id);
    // Number 1 is skipped, so do not renumber the fields by position.
    WIRE_FIELD(2, int32_t, priority);
    WIRE_FIELD(3, int32_t, position_x);
    WIRE_FIELD(4, int32_t, position_y);
    WIRE_FIELD(5, UnitType, unit_type);
};

/// The layout of a battle field.
struct FieldMeta : Record<FieldMeta> {
    WIRE_FIELD(0, FieldMetaId, id);
    WIRE_FIELD(1, Ref<List<Ref<SlotMeta>>>, slots);
};

struct UnitPlacement : Record<UnitPlacement> {
    WIRE_FIELD(0, SlotMetaId, slot);
    WIRE_FIELD(1, Required<UnitMetaId>, unit);
};

} // namespace Protocol
