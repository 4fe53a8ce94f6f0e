/*
 * Converts between copies per tier and a level, and computes upgrades and added duplicates. The
 * records passed in are not changed; each result is a new record.
 */
#include "model/cards/CollectionUnitUtils.h"

#include "base/Numbers.h"

namespace CollectionUnitUtils {

using Protocol::CollectionUnit;

namespace {

// Silver 0 to 10 spans 11 levels, so one more gold is worth 11.
constexpr int LevelsPerGold = 11;
constexpr int MaxLevel = 112;

Ref<CollectionUnit> CopiesOf(const CollectionUnit& unit) {
    const auto copy = MakeRef<CollectionUnit>(unit);
    copy->obtained = {};
    return copy;
}

int Sum(int a, int b) {
    // Added in 64 bits, so the sum cannot overflow before it is limited to the range of int.
    return Math::Saturate<int>(std::int64_t{a} + b);
}

} // namespace

std::int64_t CountCopies(const CollectionUnit& unit) {
    return std::int64_t{unit.bronze} + unit.silver + unit.gold + unit.diamond;
}

int GetLevel(const CollectionUnit& unit) {
    if (CountCopies(unit) == 0)
        return 0;
    if (unit.diamond > 0)
        return MaxLevel;
    if (unit.gold >= CopiesPerUpgrade)
        return MaxLevel - 1;
    // Gold 3 and silver 4 give 33 + 4 + 1 = 38. Silver beyond 10 does not count, so the level
    // stays below that of the next gold: silver 10 gives 11, gold 1 gives 12.
    return Math::Saturate<int>(std::int64_t{LevelsPerGold} * unit.gold + std::min(unit.silver, CopiesPerUpgrade) + 1);
}

int UpgradeTier(const CollectionUnit& unit) {
    return unit.diamond > 0 ? 4 : unit.gold > 0 ? 3 : unit.silver > 0 ? 2 : 1;
}

Ref<CollectionUnit> TryUpgrade(const CollectionUnit& unit) {
    if (unit.diamond > 0)
        return nullptr;
    const std::array tiers{&CollectionUnit::diamond, &CollectionUnit::gold, &CollectionUnit::silver,
                           &CollectionUnit::bronze};
    // Entry i is upgraded into entry i - 1, so the loop starts past diamond. One call makes one
    // step: silver 12 and bronze 30 become one more gold, silver 2 and bronze 30.
    for (std::size_t i = 1; i < tiers.size(); ++i) {
        if (unit.*tiers[i] >= CopiesPerUpgrade) {
            const Ref<CollectionUnit> upgraded = CopiesOf(unit);
            (*upgraded).*tiers[i] -= CopiesPerUpgrade;
            (*upgraded).*tiers[i - 1] += 1;
            return upgraded;
        }
    }
    return nullptr;
}

Ref<CollectionUnit> FromLevel(Protocol::UnitBase base, int level, int duplicates) {
    // This reverses GetLevel: 38 is 37 steps, so gold 3 and silver 4, while 112 is 111 steps, so
    // one diamond without silver or gold. Levels outside 1 to 112 are clamped.
    const int steps = Math::Clamp(level, 1, MaxLevel) - 1;
    const int belowDiamond = steps % (MaxLevel - 1);
    return MakeRef<CollectionUnit>(CollectionUnit{.base = base,
                                                  .bronze = duplicates,
                                                  .silver = belowDiamond % LevelsPerGold,
                                                  .gold = belowDiamond / LevelsPerGold,
                                                  .diamond = steps / (MaxLevel - 1)});
}

Ref<CollectionUnit> AddDuplicates(const CollectionUnit& unit, int duplicates) {
    const Ref<CollectionUnit> sum = CopiesOf(unit);
    sum->bronze = Sum(unit.bronze, duplicates);
    return sum;
}

} // namespace CollectionUnitUtils
