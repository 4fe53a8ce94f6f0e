/*
 * Finds the name, sprite or prefab of a reward where a catalogue or the reward's own model has to
 * be asked; the kinds with a fixed or empty answer are settled in the header. The methods are
 * reached through IReward::Accept and only read the selector's fields, which have to be filled
 * before. Entries found with GetById are used without a check, so those ids must be in the
 * catalogue, while an unknown cosmetic id gives an empty name or sprite.
 */
#include "meta/rewards/RewardSelectors.h"

#include "meta/profile/Cosmetics.h"
#include "meta/rewards/LootboxLooks.h"
#include "meta/rewards/UnitLooks.h"
#include "model/units/UnitCollectionData.h"

using Engine::LocalizedString, Engine::Sprite;

void RewardNameSelector::Describe(TypeBuilder<RewardNameSelector>& type) {
    type.Field("Units", &RewardNameSelector::Units).Required();
    type.Field("Lootboxes", &RewardNameSelector::Lootboxes).Required();
    type.Field("LootboxAppearanceCollectionData", &RewardNameSelector::LootboxAppearanceCollectionData).Required();
}

// An unclaimed lootbox carries no appearances, only its id, so the name comes from the lootbox
// catalogue.
LocalizedString RewardNameSelector::VisitUnclaimedLootbox(const UnclaimedRewardLootbox& reward) const {
    return Lootboxes->GetById(reward.LootboxMetaId)->LocalizedName;
}

// A granted lootbox is named after its final look, not after those it grows through.
LocalizedString RewardNameSelector::VisitLootbox(const RewardLootbox& reward) const {
    return FinalLookOf(reward.Appearances, *LootboxAppearanceCollectionData)->LocalizedName;
}

LocalizedString RewardNameSelector::VisitUnit(const RewardUnit& reward) const {
    return reward.UnitData->DefaultAppearance()->LocalizeDisplayName;
}

LocalizedString RewardNameSelector::VisitCard(const RewardCard& reward) const {
    return reward.Card->Unit->DefaultAppearance()->LocalizeDisplayName;
}

LocalizedString RewardNameSelector::VisitUnitCosmetic(const RewardUnitCosmetic& reward) const {
    const auto appearance = Units->TryGetByCosmeticId(reward.UnitCosmeticId);
    // CosmeticNameOf gives RewardCosmeticName if the appearance overrides it, and the usual
    // display name otherwise.
    return appearance ? CosmeticNameOf(*appearance) : LocalizedString();
}

void RewardSpriteSelector::Describe(TypeBuilder<RewardSpriteSelector>& type) {
    type.Field("Units", &RewardSpriteSelector::Units).Required();
    type.Field("Avatars", &RewardSpriteSelector::Avatars).Required();
    type.Field("Banners", &RewardSpriteSelector::Banners).Required();
}

Handle<Sprite> RewardSpriteSelector::VisitUnit(const RewardUnit& reward) const {
    // RewardIconOf prefers the icon meant for rewards and falls back to the general one when that
    // is not set.
    return RewardIconOf(*reward.UnitData->DefaultAppearance());
}

Handle<Sprite> RewardSpriteSelector::VisitAvatar(const RewardAvatar& reward) const {
    return Avatars->GetById(reward.AvatarMetaId)->Image;
}

Handle<Sprite> RewardSpriteSelector::VisitBanner(const RewardBanner& reward) const {
    return Banners->GetById(reward.BannerMetaId)->Image;
}

Handle<Sprite> RewardSpriteSelector::VisitUnitCosmetic(const RewardUnitCosmetic& reward) const {
    const auto appearance = Units->TryGetByCosmeticId(reward.UnitCosmeticId);
    return appearance ? RewardIconOf(*appearance) : nullptr;
}

// Only the two catalogues are marked as required. A kind whose prefab stays unset gets an empty
// handle as its answer.
void RewardPrefabSelector::Describe(TypeBuilder<RewardPrefabSelector>& type) {
    type.Field("CurrencyAqua", &RewardPrefabSelector::CurrencyAqua);
    type.Field("CurrencySeeds", &RewardPrefabSelector::CurrencySeeds);
    type.Field("Unit", &RewardPrefabSelector::Unit);
    type.Field("Avatar", &RewardPrefabSelector::Avatar);
    type.Field("Banner", &RewardPrefabSelector::Banner);
    type.Field("Title", &RewardPrefabSelector::Title);
    type.Field("TeamTokens", &RewardPrefabSelector::TeamTokens);
    type.Field("UnitCosmetic", &RewardPrefabSelector::UnitCosmetic);
    type.Field("LootboxCollectionData", &RewardPrefabSelector::LootboxCollectionData).Required();
    type.Field("LootboxAppearanceCollectionData", &RewardPrefabSelector::LootboxAppearanceCollectionData).Required();
}

Handle<GameObject> RewardPrefabSelector::VisitUnclaimedLootbox(const UnclaimedRewardLootbox& reward) const {
    return LootboxCollectionData->GetById(reward.LootboxMetaId)->Prefab;
}

// Picks the look just as the name selector does, so with the same catalogue the name and the
// prefab belong together.
Handle<GameObject> RewardPrefabSelector::VisitLootbox(const RewardLootbox& reward) const {
    return FinalLookOf(reward.Appearances, *LootboxAppearanceCollectionData)->Prefab;
}
