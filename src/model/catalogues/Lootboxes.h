/*
 * Holds what a lootbox is and how it looks at each appearance. LootboxData gives the current
 * appearance from its meta, and LootboxAppearanceCollectionData turns that into the asset with
 * prefab, sounds and pools. The two are linked by the appearance value alone, so a lootbox without
 * one needs handling before the second look-up.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "framework/sounds/SoundAsset.h"
#include "model/VFXData.h"
#include "protocol/records/Lootboxes.h"
#include "toolkit/BaseCollectionData.h"

namespace Data {

class LootboxData final : public Asset {
public:
    static void Describe(TypeBuilder<LootboxData>& type);

    void SetMeta(const Ref<Protocol::LootboxMeta>& meta) { _meta = meta; }

    /// The last of the meta's appearances, if there is one.
    std::optional<Protocol::LootboxAppearance> TryGetAppearance() const;

    // The key in the collection. It is authored by hand, and an asset that leaves it out keeps the
    // enumeration's zero value.
    Protocol::LootboxMetaId Id{};
    Engine::LocalizedString LocalizedName;
    Handle<GameObject> Prefab;
    Handle<Engine::Sprite> Icon;

private:
    Ref<Protocol::LootboxMeta> _meta;
};

// Keys the items by their Id field and not by their asset name, so a lootbox asset can be renamed
// freely.
class LootboxCollectionData final : public BaseCollectionData<Protocol::LootboxMetaId, LootboxData> {
    Protocol::LootboxMetaId ItemCollectionKey(const LootboxData& item) const override { return item.Id; }
};

/// One of the looks that a lootbox grows through.
class LootboxAppearanceData final : public Asset {
public:
    static void Describe(TypeBuilder<LootboxAppearanceData>& type);

    bool Matches(Protocol::LootboxAppearance appearance) const { return AppearanceType == appearance; }

    // Valid only after OnLoaded, which makes the pool; there is no check here. Give the object
    // back to the same appearance, since each has a pool of its own for its own prefab.
    Handle<GameObject> GetLootboxFromPool() { return _lootboxPool->Get(); }
    void ReleaseLootboxToPool(const Handle<GameObject>& lootbox) { _lootboxPool->Release(lootbox); }

    /// Empty when this look has no background.
    Handle<GameObject> GetBackgroundFromPool();
    void ReleaseBackgroundToPool(const Handle<GameObject>& background);

    Protocol::LootboxAppearance AppearanceType{};
    Engine::LocalizedString LocalizedName;
    Color NameColour;
    Handle<GameObject> Prefab;
    float Size = 0;
    Handle<GameObject> Background;
    Handle<VFXData> AppearanceAnimation;
    Handle<HVUtils::Sounds::SoundAsset> AppearanceSound;
    Handle<HVUtils::Sounds::SoundAsset> OpeningSound;

private:
    void OnLoaded() override;

    Ref<IPool<GameObject>> _lootboxPool;
    // Stays empty when Background is not set, which is why the background methods test it and the
    // lootbox methods do not test theirs.
    Ref<IPool<GameObject>> _backgroundPool;
};

class LootboxAppearanceCollectionData final : public Asset {
public:
    static void Describe(TypeBuilder<LootboxAppearanceCollectionData>& type);

    Handle<LootboxAppearanceData> GetLootboxAppearanceDataForType(Protocol::LootboxAppearance appearance) const;

    Handle<LootboxAppearanceData> Fallback;
    List<Handle<LootboxAppearanceData>> Appearances;
};

} // namespace Data
