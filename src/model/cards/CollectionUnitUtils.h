#pragma once

#include "protocol/records/Units.h"

/// What a card's copies per tier amount to. The records that come out have no time of obtaining.
namespace CollectionUnitUtils {

inline constexpr int CopiesPerUpgrade = 10;

/// 0 without copies, else 1 to 112. Bronze copies do not raise it.
int GetLevel(const Protocol::CollectionUnit& unit);

/// 1 (bronze) to 4 (diamond).
int UpgradeTier(const Protocol::CollectionUnit& unit);

/// Ten copies become one of the next tier, the highest tier first. Empty when that cannot be done.
Ref<Protocol::CollectionUnit> TryUpgrade(const Protocol::CollectionUnit& unit);

Ref<Protocol::CollectionUnit> FromLevel(Protocol::UnitBase base, int level, int duplicates);
Ref<Protocol::CollectionUnit> AddDuplicates(const Protocol::CollectionUnit& unit, int duplicates);

/// Of all tiers together.
std::int64_t CountCopies(const Protocol::CollectionUnit& unit);

} // namespace CollectionUnitUtils
