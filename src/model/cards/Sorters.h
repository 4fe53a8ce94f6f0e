#pragma once

#include "model/cards/CollectionUnitModel.h"

namespace Data::inline Collection_Sorters {

/// An order for cards. Cards that it cannot tell apart keep theirs.
class Sorter : public Asset {
public:
    static void Describe(TypeBuilder<Sorter>& type);

    CardList Sort(CardList cards) const;
    void SortInPlace(CardList& cards) const;

    Engine::LocalizedString LocalizedName;

private:
    virtual bool Precedes(const CollectionUnitModel& a, const CollectionUnitModel& b) const = 0;
};

/// Bosses, leaders, then the rest; each from the highest tier and level down.
class SorterByLevel final : public Sorter {
    bool Precedes(const CollectionUnitModel& a, const CollectionUnitModel& b) const override;
};

/// Bosses, leaders, then the rest; each with the owned before the locked, the oldest first.
class SorterByUnit final : public Sorter {
    bool Precedes(const CollectionUnitModel& a, const CollectionUnitModel& b) const override;
};

} // namespace Data::inline Collection_Sorters
