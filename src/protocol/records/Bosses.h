/*
 * Describes each boss as three separate set-ups, one per difficulty, each with its own modifiers
 * and unit placements.
 */
#pragma once

#include "protocol/Record.h"
#include "protocol/enums/Bosses.h"
#include "protocol/records/Fields.h"

namespace Protocol {

/// A boss at one difficulty.
struct BossInstanceMeta : Record<BossInstanceMeta> {
    WIRE_FIELD(0, Ref<List<BossDifficultyModifierId>>, difficulty_modifiers);
    WIRE_FIELD(1, Ref<List<Ref<UnitPlacement>>>, placements);
};

struct BossMeta : Record<BossMeta> {
    WIRE_FIELD(0, BossMetaId, id);
    // Name modifiers belong to the boss and are shared by its difficulties, unlike
    // difficulty_modifiers.
    WIRE_FIELD(1, Ref<List<BossNameModifierId>>, name_modifiers);
    WIRE_FIELD(2, Ref<BossInstanceMeta>, easy);
    WIRE_FIELD(3, Ref<BossInstanceMeta>, medium);
    WIRE_FIELD(4, Ref<BossInstanceMeta>, hard);
};

} // namespace Protocol
