/*
 * Separates the kinds of lootbox from the ones a player owns. LootboxMeta nests its possible
 * contents, and a Lootbox points to its kind through meta_id.
 */
#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/enums/Rewards.h"
#include "protocol/enums/Units.h"

namespace Protocol {

/// One possible content of a lootbox.
struct LootboxItemMeta : Record<LootboxItemMeta> {
    WIRE_FIELD(0, UnitBase, unit);
    WIRE_FIELD(1, int32_t, min_duplicates);
    WIRE_FIELD(2, int32_t, max_duplicates);
    // Nothing in the record fixes what the weights of a lootbox's items add up to.
    WIRE_FIELD(3, float, weight);
};

struct LootboxMeta : Record<LootboxMeta> {
    WIRE_FIELD(0, LootboxMetaId, id);
    WIRE_FIELD(1, Ref<List<LootboxAppearance>>, appearances);
    WIRE_FIELD(2, float, existing_units_weight_bonus);
    WIRE_FIELD(3, Ref<List<Ref<LootboxItemMeta>>>, items);
};

/// A lootbox that the player holds.
struct Lootbox : Record<Lootbox> {
    // Tells apart two held lootboxes of the same kind, which share their meta_id.
    WIRE_FIELD(0, Required<LootboxInstanceId>, id);
    WIRE_FIELD(1, LootboxMetaId, meta_id);
    WIRE_FIELD(2, int64_t, obtained);
};

} // namespace Protocol
