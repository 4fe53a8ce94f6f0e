/*
 * Defines the catalogue entries for avatars, banners and titles, and the collections that find
 * them by id. CosmeticData holds what they share, and each kind adds its picture or text. The
 * collections take their key from the entry's own Id(), so the id type of an entry and of its
 * collection must match.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "protocol/Ids.h"
#include "toolkit/BaseCollectionData.h"

// What the ids of a profile's avatar, banner and title look like.
namespace Data {

template <class TId>
class CosmeticData : public Asset {
public:
    static void Describe(TypeBuilder<CosmeticData>& type) {
        // Bound to the private plain int; the typed id is made only when Id() is called.
        type.Field("Id", &CosmeticData::_id);
        type.Field("UnlockedAtLevel", &CosmeticData::UnlockedAtLevel);
    }

    TId Id() const { return TId(_id); }

    // Stays 0 for an entry whose data gives no level.
    int UnlockedAtLevel = 0;

private:
    int _id = 0;
};

class AvatarData final : public CosmeticData<Protocol::AvatarMetaId> {
public:
    static void Describe(TypeBuilder<AvatarData>& type);

    Handle<Engine::Sprite> Image;
};

class BannerData final : public CosmeticData<Protocol::BannerMetaId> {
public:
    static void Describe(TypeBuilder<BannerData>& type);

    Handle<Engine::Sprite> Image;
};

class TitleData final : public CosmeticData<Protocol::TitleMetaId> {
public:
    static void Describe(TypeBuilder<TitleData>& type);

    Engine::LocalizedString Text;
};

template <class TId, class T>
class CosmeticCollectionData : public BaseCollectionData<TId, T> {
    // The key comes from the entry itself, so no separate key can disagree with it.
    TId ItemCollectionKey(const T& item) const final { return item.Id(); }
};

class AvatarCollectionData final : public CosmeticCollectionData<Protocol::AvatarMetaId, AvatarData> {};
class BannerCollectionData final : public CosmeticCollectionData<Protocol::BannerMetaId, BannerData> {};
class TitleCollectionData final : public CosmeticCollectionData<Protocol::TitleMetaId, TitleData> {};

} // namespace Data
