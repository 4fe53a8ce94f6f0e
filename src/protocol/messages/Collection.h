/*
 * Reports the cards, cosmetics and currencies that the player owns, and carries the request to
 * upgrade a unit.
 */
#pragma once

#include "protocol/Ids.h"
#include "protocol/Record.h"
#include "protocol/enums/Units.h"
#include "protocol/records/Units.h"

namespace Protocol {

struct S2CCollectionStatus : Record<S2CCollectionStatus> {
    WIRE_FIELD(0, Ref<List<Ref<CollectionUnit>>>, cards);
};

struct S2CUnitCosmeticsStatus : Record<S2CUnitCosmeticsStatus> {
    WIRE_FIELD(0, Ref<List<UnitCosmeticId>>, unit_cosmetics);
};

struct C2SUpgradeUnit : Record<C2SUpgradeUnit> {
    WIRE_FIELD(0, UnitBase, unit);
};

// Holds the unit before and after the upgrade, so the client can show the difference without
// keeping its old copy.
struct S2CUnitUpgraded : Record<S2CUnitUpgraded> {
    WIRE_FIELD(0, Ref<CollectionUnit>, old_unit);
    WIRE_FIELD(1, Ref<CollectionUnit>, new_unit);
};

struct S2CCurrencyStatus : Record<S2CCurrencyStatus> {
    WIRE_FIELD(0, int32_t, gold);
    WIRE_FIELD(1, int32_t, seeds);
    // An absent time is distinct from a time of 0.
    WIRE_FIELD(2, std::optional<int64_t>, next_seeds_at);
};

struct C2SRequestCurrencyStatus : Record<C2SRequestCurrencyStatus> {};

} // namespace Protocol
