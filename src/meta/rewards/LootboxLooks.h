#pragma once

#include "meta/rewards/Rewards.h"
#include "model/catalogues/Lootboxes.h"

using LootboxLook = Handle<Data::LootboxAppearanceData>;

/// The looks that a lootbox goes through, in order. Never empty: a lootbox sent without any gets the fallback.
inline List<LootboxLook> LooksOf(const LootboxAppearances& appearances,
                                 const Data::LootboxAppearanceCollectionData& catalogue) {
    if (appearances.empty())
        return {catalogue.Fallback};
    List<LootboxLook> looks;
    for (const Protocol::LootboxAppearance appearance : appearances)
        looks.push_back(catalogue.GetLootboxAppearanceDataForType(appearance));
    return looks;
}

inline LootboxLook FinalLookOf(const LootboxAppearances& appearances,
                               const Data::LootboxAppearanceCollectionData& catalogue) {
    return LooksOf(appearances, catalogue).back();
}
