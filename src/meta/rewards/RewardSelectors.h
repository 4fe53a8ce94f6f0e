/*
 * Three visitors that answer with the name, the sprite or the prefab of a reward. A caller hands
 * one of them to IReward::Accept, which ends in the method for the reward's kind; the methods are
 * private, so they are reached through the base class. The catalogues and prefabs they draw on are
 * fields listed in Describe. The three answers do not depend on each other: a RewardCard has a
 * name and a prefab but no sprite, a RewardAvatar a sprite and a prefab but no name.
 */
#pragma once

#include "meta/rewards/Rewards.h"
#include "model/catalogues/Lootboxes.h"

namespace Data {
// Declared only, since this header just names handles to them; code that looks something up needs
// the full types.
class AvatarCollectionData;
class BannerCollectionData;
class UnitCollectionData;
} // namespace Data

// How a reward is presented. An empty answer means that its kind has no such thing.

class RewardNameSelector final : public IRewardVisitor<Engine::LocalizedString> {
public:
    static void Describe(TypeBuilder<RewardNameSelector>& type);

    // Needed for cosmetics alone, as a RewardUnit or a RewardCard brings its own model.
    Handle<Data::UnitCollectionData> Units;
    Handle<Data::LootboxCollectionData> Lootboxes;
    // Used for granted lootboxes; unclaimed ones are named from Lootboxes.
    Handle<Data::LootboxAppearanceCollectionData> LootboxAppearanceCollectionData;

private:
    using Text = Engine::LocalizedString;

    Text VisitCurrencyGold(const RewardGold&) const override { return {}; }
    Text VisitCurrencySeeds(const RewardSeeds&) const override { return {}; }
    Text VisitUnclaimedLootbox(const UnclaimedRewardLootbox& reward) const override;
    Text VisitLootbox(const RewardLootbox& reward) const override;
    Text VisitUnit(const RewardUnit& reward) const override;
    Text VisitAvatar(const RewardAvatar&) const override { return {}; }
    Text VisitBanner(const RewardBanner&) const override { return {}; }
    Text VisitTitle(const RewardTitle&) const override { return {}; }
    Text VisitCard(const RewardCard& reward) const override;
    Text VisitTeamTokens(const RewardTeamTokens&) const override { return {}; }
    Text VisitUnitCosmetic(const RewardUnitCosmetic& reward) const override;
};

// Gives a sprite to units, avatars, banners and cosmetics. The other seven kinds answer with an
// empty handle, so a caller has to cope with that.
class RewardSpriteSelector final : public IRewardVisitor<Handle<Engine::Sprite>> {
public:
    static void Describe(TypeBuilder<RewardSpriteSelector>& type);

    Handle<Data::UnitCollectionData> Units;
    Handle<Data::AvatarCollectionData> Avatars;
    Handle<Data::BannerCollectionData> Banners;

private:
    using Image = Handle<Engine::Sprite>;

    Image VisitCurrencyGold(const RewardGold&) const override { return {}; }
    Image VisitCurrencySeeds(const RewardSeeds&) const override { return {}; }
    Image VisitUnclaimedLootbox(const UnclaimedRewardLootbox&) const override { return {}; }
    Image VisitLootbox(const RewardLootbox&) const override { return {}; }
    Image VisitUnit(const RewardUnit& reward) const override;
    Image VisitAvatar(const RewardAvatar& reward) const override;
    Image VisitBanner(const RewardBanner& reward) const override;
    Image VisitTitle(const RewardTitle&) const override { return {}; }
    // Empty although the card holds a unit, so a granted unit has no sprite here while a
    // RewardUnit has one.
    Image VisitCard(const RewardCard&) const override { return {}; }
    Image VisitTeamTokens(const RewardTeamTokens&) const override { return {}; }
    Image VisitUnitCosmetic(const RewardUnitCosmetic& reward) const override;
};

// Nine kinds answer with a prefab set in a field, whatever the id or amount of the reward. The two
// lootbox kinds take theirs from a catalogue entry instead.
class RewardPrefabSelector final : public IRewardVisitor<Handle<GameObject>> {
public:
    using Prefab = Handle<GameObject>;

    static void Describe(TypeBuilder<RewardPrefabSelector>& type);

    /// For gold.
    Prefab CurrencyAqua;
    Prefab CurrencySeeds;
    // Serves both RewardUnit and RewardCard, so a change here alters the two of them.
    Prefab Unit;
    Prefab Avatar;
    Prefab Banner;
    Prefab Title;
    Prefab TeamTokens;
    Prefab UnitCosmetic;
    Handle<Data::LootboxCollectionData> LootboxCollectionData;
    Handle<Data::LootboxAppearanceCollectionData> LootboxAppearanceCollectionData;

private:
    Prefab VisitCurrencyGold(const RewardGold&) const override { return CurrencyAqua; }
    Prefab VisitCurrencySeeds(const RewardSeeds&) const override { return CurrencySeeds; }
    Prefab VisitUnclaimedLootbox(const UnclaimedRewardLootbox& reward) const override;
    Prefab VisitLootbox(const RewardLootbox& reward) const override;
    Prefab VisitUnit(const RewardUnit&) const override { return Unit; }
    Prefab VisitAvatar(const RewardAvatar&) const override { return Avatar; }
    Prefab VisitBanner(const RewardBanner&) const override { return Banner; }
    Prefab VisitTitle(const RewardTitle&) const override { return Title; }
    Prefab VisitCard(const RewardCard&) const override { return Unit; }
    Prefab VisitTeamTokens(const RewardTeamTokens&) const override { return TeamTokens; }
    Prefab VisitUnitCosmetic(const RewardUnitCosmetic&) const override { return UnitCosmetic; }
};
