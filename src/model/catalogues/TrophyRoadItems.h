/*
 * Pairs each kind of trophy road stop with a prefab, a width and a pool of copies. The collection
 * picks the entry through Matches, and the caller then takes an item from that entry and returns
 * it to the same one.
 */
#pragma once

#include "engine/Core.h"
#include "protocol/enums/Leagues.h"
#include "protocol/enums/Rewards.h"
#include "toolkit/pools/Pools.h"

namespace Data {

/// The look of one kind of stop on the trophy road.
class TrophyRoadItemData final : public Asset {
public:
    static void Describe(TypeBuilder<TrophyRoadItemData>& type);

    /// Without a league, an entry of any league matches.
    bool Matches(Protocol::TrophyRoadItemType type, std::optional<Protocol::LeagueMetaId> league = {}) const {
        // An entry that sets no league holds the zero value of LeagueMetaId. It does not stand for
        // every league: a search with another league passes it by.
        return TrophyRoadItemType == type && (!league || LeagueMetaId == *league);
    }

    // Needs the pool that OnLoaded makes, so it can be used only on a loaded asset.
    Handle<GameObject> GetItemFromPool() { return _itemPool->Get(); }
    void ReleaseItemToPool(const Handle<GameObject>& item) { _itemPool->Release(item); }

    Protocol::TrophyRoadItemType TrophyRoadItemType{};
    Handle<GameObject> Prefab;
    float ItemWidth = 0;
    Protocol::LeagueMetaId LeagueMetaId{};

private:
    void OnLoaded() override;

    Ref<IPool<GameObject>> _itemPool;
};

class TrophyRoadItemCollectionData final : public Asset {
public:
    static void Describe(TypeBuilder<TrophyRoadItemCollectionData>& type);

    Handle<TrophyRoadItemData> GetTrophyRoadItemDataForType(Protocol::TrophyRoadItemType type,
                                                            std::optional<Protocol::LeagueMetaId> league) const;

    Handle<TrophyRoadItemData> Fallback;
    List<Handle<TrophyRoadItemData>> TrophyRoadItems;
};

} // namespace Data
