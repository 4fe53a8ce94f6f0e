/*
 * Describes the trophy road's item assets, gives each a pool of prefab copies on loading, and
 * finds the one for a type and league.
 */
#include "model/catalogues/TrophyRoadItems.h"

#include "model/catalogues/FirstMatching.h"
#include "toolkit/pools/TemplatePool.h"

namespace Data {

void TrophyRoadItemData::Describe(TypeBuilder<TrophyRoadItemData>& type) {
    type.Field("TrophyRoadItemType", &TrophyRoadItemData::TrophyRoadItemType);
    // Required, since OnLoaded makes the pool from it unchecked.
    type.Field("Prefab", &TrophyRoadItemData::Prefab).Required();
    type.Field("ItemWidth", &TrophyRoadItemData::ItemWidth);
    type.Field("LeagueMetaId", &TrophyRoadItemData::LeagueMetaId);
}

void TrophyRoadItemData::OnLoaded() {
    _itemPool = MakeRef<PoolOfDestroyableObjects<GameObject>>(StepsForCopiesOf(Prefab));
}

void TrophyRoadItemCollectionData::Describe(TypeBuilder<TrophyRoadItemCollectionData>& type) {
    type.Field("Fallback", &TrophyRoadItemCollectionData::Fallback).Required();
    type.Field("TrophyRoadItems", &TrophyRoadItemCollectionData::TrophyRoadItems);
}

// When a league is given, both type and league have to match. If the type is listed only for other
// leagues, the result is Fallback and not one of those entries.
Handle<TrophyRoadItemData>
TrophyRoadItemCollectionData::GetTrophyRoadItemDataForType(Protocol::TrophyRoadItemType type,
                                                           std::optional<Protocol::LeagueMetaId> league) const {
    return FirstMatching(TrophyRoadItems, Fallback, type, league);
}

} // namespace Data
