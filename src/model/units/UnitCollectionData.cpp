/*
 * Matches each server meta with the appearances from data, files the resulting models by id and by
 * base and level, and lends out scene objects from one pool per prefab. Lookups of units find
 * nothing until SetItemsMeta has run, while the lookup by cosmetic id reads Items directly.
 * Cosmetic variants are asked of the stored model on each lookup. An object must go back with an
 * appearance of the same prefab as the one it was taken with, since that picks the pool.
 */
#include "model/units/UnitCollectionData.h"

#include "engine/Core.h"
#include "model/cards/CollectionUnitUtils.h"
#include "model/units/UnitModelSettings.h"
#include "toolkit/pools/TemplatePool.h"

namespace Data {

using Protocol::UnitBase;

namespace {

Ref<IPool<GameObject>> CreateUnitPool(const Handle<GameObject>& prefab) {
    PoolSteps<GameObject> steps = StepsForCopiesOf(prefab);
    // Clears what the last user did to the object, so the next one finds it inactive, without a
    // parent and at the origin. Scale is not touched here.
    steps.OnRelease = [](const Handle<GameObject>& unit) {
        unit->SetActive(false);
        Transform& transform = unit->GetTransform();
        transform.SetParent(nullptr, false);
        transform.SetLocalPosition(Vec3(0));
        transform.SetLocalRotation(Math::NoRotation);
    };
    return MakeRef<PoolOfDestroyableObjects<GameObject>>(std::move(steps));
}

} // namespace

void UnitCollectionData::Describe(TypeBuilder<UnitCollectionData>& type) {
    // Required because AddModel relies on it when no appearance matches a meta.
    type.Field("Fallback", &UnitCollectionData::Fallback).Required();
    type.Field("Items", &UnitCollectionData::Items);
}

UnitCollectionData::UnitCollectionData() : _unitPrefabs(CreateUnitPool) {}

void UnitCollectionData::SetItemsMeta(const Ref<List<Ref<Protocol::UnitMeta>>>& unitsFromMeta) {
    // A null list leaves the current models in place and does not raise Updated.
    if (!unitsFromMeta)
        return Log::Warning("unitsFromMeta is null, not setting items");
    for (const auto& meta : *unitsFromMeta) {
        if (meta)
            AddModel(meta);
        else
            Log::Warning("unitMeta is null");
    }
    // Pools are prepared even for appearances without a meta. A missing prefab is logged and the
    // loop goes on.
    for (const Handle<UnitAppearanceData>& item : Items)
        if (item)
            SetUpPool(*item);
    // Raised once, after all models and pools are in place, so subscribers see the whole set.
    Updated.Raise();
}

void UnitCollectionData::AddModel(const Ref<Protocol::UnitMeta>& meta) {
    List<Handle<UnitAppearanceData>> appearances;
    for (int i = 0; i < Items.Count(); ++i) {
        const Handle<UnitAppearanceData>& item = Items[i];
        if (!item) {
            Log::Warning("[{0}] item {1} is null", Type().Name, i);
        } else if (item->BaseCondition == meta->base) {
            // Recorded for every tier of the base, not just the meta's own, because TryGetLocked
            // needs a meta for the locked look. With several metas of one base, the last one
            // stays.
            _metaByAppearance[item] = meta;
            // A meta of tier 2 collects the Silver items, in the order of Items.
            if (static_cast<int>(item->UpgradeTierCondition) == meta->upgrade_tier)
                appearances.push_back(item);
        }
    }
    // Guarantees that the model has at least one entry in its list of appearances.
    if (appearances.empty())
        appearances.push_back(Fallback);

    const auto model = MakeRef<UnitModel>(meta, std::move(appearances));
    _unitsById[meta->id] = model;
    // Two metas with the same base and level both stay reachable by id, but here the later one
    // replaces the earlier.
    _unitsByBase[{meta->base, meta->level}] = model;
}

bool UnitCollectionData::SetUpPool(const UnitAppearanceData& appearance) {
    if (!appearance.Prefab) {
        Log::Error(appearance, "Missing prefab for unit {0} {1}", appearance.BaseCondition,
                   appearance.UpgradeTierCondition);
        return false;
    }
    // An existing pool is kept, so calling this repeatedly for one prefab does no harm.
    _unitPrefabs.SetupPoolIfNotExist(appearance.Prefab.Id(), appearance.Prefab);
    return true;
}

List<Ref<UnitModel>> UnitCollectionData::All() const {
    List<Ref<UnitModel>> models;
    for (const auto& [id, model] : _unitsById)
        models.push_back(model);
    return models;
}

Ref<UnitModel> UnitCollectionData::TryGetById(Protocol::UnitMetaId id) const {
    const Ref<UnitModel>* model = _unitsById.Find(id);
    return model ? *model : nullptr;
}

Ref<UnitModel> UnitCollectionData::TryGetWithCosmetics(Protocol::UnitMetaId unitId,
                                                       const UnitCosmetics& unitCosmetics) const {
    const Ref<UnitModel> model = TryGetById(unitId);
    return model ? model->WithCosmetics(unitCosmetics) : nullptr;
}

Ref<UnitModel> UnitCollectionData::TryGetWithCosmetics(const Protocol::CollectionUnit& collectionUnit,
                                                       const UnitCosmetics& unitCosmetics) const {
    const int level = CollectionUnitUtils::GetLevel(collectionUnit);
    const Ref<UnitModel> model = TryGetAtLevel(collectionUnit.base, level, unitCosmetics);
    // A card at level 5 without a model falls back to level 1. Below 2 there is no second try: for
    // level 1 it would repeat the same lookup.
    return model || level < 2 ? model : TryGetAtLevel(collectionUnit.base, 1, unitCosmetics);
}

Ref<UnitModel> UnitCollectionData::TryGetWithCosmetics(UnitBase unitBase, const UnitCosmetics& unitCosmetics) const {
    return TryGetAtLevel(unitBase, 1, unitCosmetics);
}

Ref<UnitModel> UnitCollectionData::TryGetAtLevel(UnitBase unitBase, int level,
                                                 const UnitCosmetics& unitCosmetics) const {
    const auto entry = _unitsByBase.find({unitBase, level});
    return entry == _unitsByBase.end() ? nullptr : entry->second->WithCosmetics(unitCosmetics);
}

// Builds a new model on each call, so compare results by id and not by reference.
Ref<UnitModel> UnitCollectionData::TryGetLocked(UnitBase unitBase) const {
    for (const Handle<UnitAppearanceData>& item : Items) {
        if (item && item->BaseCondition == unitBase && item->UpgradeTierCondition == UnitDataUpgradeTier::Locked) {
            const auto* meta = _metaByAppearance.Find(item);
            // The first locked item decides: if it has no meta, the search ends empty.
            return meta ? MakeRef<UnitModel>(*meta, List<Handle<UnitAppearanceData>>{item}) : nullptr;
        }
    }
    return nullptr;
}

Handle<UnitAppearanceData> UnitCollectionData::TryGetByCosmeticId(Protocol::UnitCosmeticId cosmeticId) const {
    // An id of 0 finds the first plain look, as those carry 0.
    for (const Handle<UnitAppearanceData>& item : Items)
        if (item && item->UnitCosmeticCondition == cosmeticId.value)
            return item;
    return nullptr;
}

Handle<GameObject> UnitCollectionData::GetUnitGameObjectFromPool(const Handle<UnitAppearanceData>& appearance) {
    if (!SetUpPool(*appearance)) // The fallback gets its pool here.
        return nullptr;
    const Handle<GameObject> unit = _unitPrefabs.Get(appearance->Prefab.Id());
    // Done on every take, because the pooled object may last have served another appearance of the
    // same prefab. Prefabs without the component are handed out as they are.
    if (const auto settings = unit->GetComponent<UnitModelSettings>())
        settings->SetupModelSettings(appearance->ModelMaterialColor, appearance->ModelMaterial,
                                     !appearance->ModelUseMaterialAlbedo, appearance->ModelScale);
    return unit;
}

void UnitCollectionData::ReturnObjectToPool(const Handle<UnitAppearanceData>& appearance,
                                            const Handle<GameObject>& unitObject) {
    if (!unitObject)
        return Log::Warning(*this, "Should not return destroyed object to pool");
    // Undoes the appearance's settings before the pool gets the object back.
    if (const auto settings = unitObject->GetComponent<UnitModelSettings>())
        settings->SetDefault();
    _unitPrefabs.Return(appearance->Prefab.Id(), unitObject);
}

} // namespace Data
