#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/enums/Rules.h"
#include "protocol/enums/Units.h"

namespace Protocol {

struct RuleParameter : Record<RuleParameter> {
    WIRE_FIELD(0, RuleParamId, id);
    WIRE_FIELD(1, float, value);
};

/// One behaviour of a unit, with its numbers.
struct RuleMeta : Record<RuleMeta> {
    WIRE_FIELD(0, RuleMetaId, id);
    WIRE_FIELD(1, Ref<List<Ref<RuleParameter>>>, params);
};

/// One kind of unit at one tier and level.
struct UnitMeta : Record<UnitMeta> {
    WIRE_FIELD(0, Required<UnitMetaId>, id);
    WIRE_FIELD(1, UnitBase, base);
    WIRE_FIELD(2, int32_t, start_hp);
    WIRE_FIELD(3, int32_t, base_hp);
    WIRE_FIELD(4, int32_t, base_damage_min);
    WIRE_FIELD(5, int32_t, base_damage_max);
    WIRE_FIELD(6, float, action_rate_min);
    WIRE_FIELD(7, float, action_rate_max);
    WIRE_FIELD(8, int32_t, base_priority);
    WIRE_FIELD(9, float, hit_delay);
    WIRE_FIELD(10, int32_t, power);
    WIRE_FIELD(11, int32_t, level);
    WIRE_FIELD(12, Ref<List<Ref<RuleMeta>>>, rules);
    WIRE_FIELD(13, bool, obtainable);
    WIRE_FIELD(14, int32_t, upgrade_tier);
    WIRE_FIELD(15, UnitType, type);
    WIRE_FIELD(16, float, activation_cooldown);
    WIRE_FIELD(17, SpellTargetType, spell_target_type);
};

/// The copies of one unit that the player holds at each tier.
struct CollectionUnit : Record<CollectionUnit> {
    WIRE_FIELD(0, UnitBase, base);
    WIRE_FIELD(1, int32_t, bronze);
    WIRE_FIELD(2, int32_t, silver);
    WIRE_FIELD(3, int32_t, gold);
    WIRE_FIELD(4, int32_t, diamond);
    WIRE_FIELD(5, int64_t, obtained); ///< Server Unix seconds.
};

/// The copies needed to reach each tier.
struct InfusionSettings : Record<InfusionSettings> {
    WIRE_FIELD(0, int32_t, units_required_for_t1);
    WIRE_FIELD(1, int32_t, units_required_for_t2);
    WIRE_FIELD(2, int32_t, units_required_for_t3);
};

} // namespace Protocol
