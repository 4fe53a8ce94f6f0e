#pragma once

#include "base/Event.h"
#include "model/units/UnitModel.h"
#include "toolkit/pools/Pools.h"

#include <map>

namespace Data {

/// Joins the server's unit metas with the appearances from data, and pools the units' scene objects. A later meta
/// replaces models by key and removes none. Every `TryGet` gives an empty result when it finds nothing.
class UnitCollectionData final : public Asset {
public:
    static void Describe(TypeBuilder<UnitCollectionData>& type);

    UnitCollectionData();

    void SetItemsMeta(const Ref<List<Ref<Protocol::UnitMeta>>>& unitsFromMeta);

    List<Ref<UnitModel>> All() const;

    Ref<UnitModel> TryGetById(Protocol::UnitMetaId id) const;
    Ref<UnitModel> TryGetWithCosmetics(Protocol::UnitMetaId unitId, const UnitCosmetics& unitCosmetics) const;
    /// At the card's level, or else at level 1.
    Ref<UnitModel> TryGetWithCosmetics(const Protocol::CollectionUnit& collectionUnit,
                                       const UnitCosmetics& unitCosmetics) const;
    /// At level 1.
    Ref<UnitModel> TryGetWithCosmetics(Protocol::UnitBase unitBase, const UnitCosmetics& unitCosmetics) const;
    Ref<UnitModel> TryGetLocked(Protocol::UnitBase unitBase) const;
    Handle<UnitAppearanceData> TryGetByCosmeticId(Protocol::UnitCosmeticId cosmeticId) const;

    /// Active, at the root of the scene, for the caller to place. Empty, with an error, when there is no template.
    Handle<GameObject> GetUnitGameObjectFromPool(const Handle<UnitAppearanceData>& appearance);
    void ReturnObjectToPool(const Handle<UnitAppearanceData>& appearance, const Handle<GameObject>& unitObject);

    Handle<UnitAppearanceData> Fallback;
    /// The order decides: a tier's plain look comes before its cosmetics.
    List<Handle<UnitAppearanceData>> Items;
    Event<> Updated;

private:
    void AddModel(const Ref<Protocol::UnitMeta>& meta);
    bool SetUpPool(const UnitAppearanceData& appearance);
    Ref<UnitModel> TryGetAtLevel(Protocol::UnitBase unitBase, int level, const UnitCosmetics& unitCosmetics) const;

    PoolCollection<int, GameObject> _unitPrefabs;
    OrderedMap<Protocol::UnitMetaId, Ref<UnitModel>> _unitsById;
    std::map<std::pair<Protocol::UnitBase, int>, Ref<UnitModel>> _unitsByBase;
    OrderedMap<Handle<UnitAppearanceData>, Ref<Protocol::UnitMeta>> _metaByAppearance;
};

} // namespace Data
