/*
 * Describes the lootbox assets, picks the appearance that a lootbox shows and serves copies of its
 * prefabs from pools. Loading an appearance creates its pools; after that, callers take objects
 * from them and give them back.
 */
#include "model/catalogues/Lootboxes.h"

#include "model/catalogues/FirstMatching.h"
#include "toolkit/pools/TemplatePool.h"

namespace Data {

void LootboxData::Describe(TypeBuilder<LootboxData>& type) {
    type.Field("Id", &LootboxData::Id);
    type.Field("LocalizedName", &LootboxData::LocalizedName);
    type.Field("Prefab", &LootboxData::Prefab);
    type.Field("Icon", &LootboxData::Icon);
}

std::optional<Protocol::LootboxAppearance> LootboxData::TryGetAppearance() const {
    // A lootbox without meta and one with an empty list both count as having no appearance. The
    // second test also guards back(), which must not be called on an empty list.
    if (!_meta || _meta->appearances->empty())
        return std::nullopt;
    return _meta->appearances->back();
}

void LootboxAppearanceData::Describe(TypeBuilder<LootboxAppearanceData>& type) {
    type.Field("AppearanceType", &LootboxAppearanceData::AppearanceType);
    type.Field("LocalizedName", &LootboxAppearanceData::LocalizedName);
    type.Field("NameColour", &LootboxAppearanceData::NameColour);
    // Required because OnLoaded builds the lootbox pool from this prefab without testing it,
    // unlike Background.
    type.Field("Prefab", &LootboxAppearanceData::Prefab).Required();
    type.Field("Size", &LootboxAppearanceData::Size);
    type.Field("Background", &LootboxAppearanceData::Background);
    type.Field("AppearanceAnimation", &LootboxAppearanceData::AppearanceAnimation);
    type.Field("AppearanceSound", &LootboxAppearanceData::AppearanceSound);
    type.Field("OpeningSound", &LootboxAppearanceData::OpeningSound);
}

// The pools copy the prefabs that the described fields name, so they can be made only once those
// fields are filled, not in a constructor.
void LootboxAppearanceData::OnLoaded() {
    _lootboxPool = MakeRef<PoolOfDestroyableObjects<GameObject>>(StepsForCopiesOf(Prefab));
    if (Background)
        _backgroundPool = MakeRef<PoolOfDestroyableObjects<GameObject>>(StepsForCopiesOf(Background));
}

Handle<GameObject> LootboxAppearanceData::GetBackgroundFromPool() {
    return _backgroundPool ? _backgroundPool->Get() : nullptr;
}

// Does nothing for a look without a background. A caller can thus hand back the empty result of
// GetBackgroundFromPool without asking whether there was one.
void LootboxAppearanceData::ReleaseBackgroundToPool(const Handle<GameObject>& background) {
    if (_backgroundPool)
        _backgroundPool->Release(background);
}

void LootboxAppearanceCollectionData::Describe(TypeBuilder<LootboxAppearanceCollectionData>& type) {
    type.Field("Fallback", &LootboxAppearanceCollectionData::Fallback).Required();
    type.Field("Appearances", &LootboxAppearanceCollectionData::Appearances);
}

// The first entry of the wanted appearance wins, and Fallback stands in when none has it.
Handle<LootboxAppearanceData>
LootboxAppearanceCollectionData::GetLootboxAppearanceDataForType(Protocol::LootboxAppearance appearance) const {
    return FirstMatching(Appearances, Fallback, appearance);
}

} // namespace Data
