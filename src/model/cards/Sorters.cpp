/*
 * Orders cards by the pairwise test that a sorter supplies in Precedes. Sort takes the list by
 * value and returns it sorted, while SortInPlace changes the caller's list.
 */
#include "model/cards/Sorters.h"

#include "engine/Core.h"

#include <tuple>

namespace Data::inline Collection_Sorters {

void Sorter::Describe(TypeBuilder<Sorter>& type) {
    type.Field("LocalizedName", &Sorter::LocalizedName);
}

CardList Sorter::Sort(CardList cards) const {
    SortInPlace(cards);
    return cards;
}

void Sorter::SortInPlace(CardList& cards) const {
    // The sort is stable, so cards that rank equal keep their order.
    std::stable_sort(cards.begin(), cards.end(), [this](const auto& a, const auto& b) { return Precedes(*a, *b); });
}

bool SorterByLevel::Precedes(const CollectionUnitModel& a, const CollectionUnitModel& b) const {
    const auto rank = [](const UnitModel& unit) { return std::tuple(unit.Type(), unit.UpgradeTier(), unit.Level()); };
    // The greater tuple goes first: type decides, then tier, then level.
    return rank(*a.Unit) > rank(*b.Unit);
}

bool SorterByUnit::Precedes(const CollectionUnitModel& a, const CollectionUnitModel& b) const {
    if (a.Unit->Type() != b.Unit->Type())
        return a.Unit->Type() > b.Unit->Type();
    // False sorts before true, so within a type the locked cards come last, and in each group the
    // earliest obtained come first.
    return std::pair(a.IsLocked(), a.ObtainedTimestamp) < std::pair(b.IsLocked(), b.ObtainedTimestamp);
}

} // namespace Data::inline Collection_Sorters
