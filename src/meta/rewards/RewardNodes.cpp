/*
 * Translates rewards, and the state of a reward, into outputs for a screen. RewardNode turns off
 * what the last reward set and then activates the outputs for the new one's kind, whereas
 * RewardItemNode sets or clears each of its outputs for whichever reward comes. The other nodes
 * find the prefab of a lootbox's look, split a claim state into three switches and play a unit's
 * sound. No method here stores its input, so each activation is worked out afresh.
 */
#include "meta/rewards/RewardNodes.h"

#include "framework/sounds/SoundManager.h"
#include "meta/rewards/LootboxLooks.h"
#include "meta/rewards/RewardMeasures.h"
#include "protocol/records/Rewards.h"

namespace Nodes {

void RewardNode::Describe(TypeBuilder<RewardNode>& type) {
    type.Field("RewardCurrency", &RewardNode::RewardCurrency);
    type.Field("RewardPremiumCurrency", &RewardNode::RewardPremiumCurrency);
    type.Field("RewardLootbox", &RewardNode::RewardLootbox);
    type.Field("RewardCard", &RewardNode::RewardCard);
    type.Field("IsNewUnit", &RewardNode::IsNewUnit);
    type.Field("RewardUnit", &RewardNode::RewardUnit);
    type.Field("RewardAvatar", &RewardNode::RewardAvatar);
    type.Field("RewardBanner", &RewardNode::RewardBanner);
    type.Field("RewardTitle", &RewardNode::RewardTitle);
    type.Field("RewardTeamTokens", &RewardNode::RewardTeamTokens);
    type.Field("UnitCosmetic", &RewardNode::UnitCosmetic);
    type.Field("NotARewardTeamTokensOrLootbox", &RewardNode::NotARewardTeamTokensOrLootbox);
    type.Field("RewardQuantity", &RewardNode::RewardQuantity);
}

void RewardNode::OnPortActivated(const Board::Scope& scope, int port, const Value& arg) {
    if (port == 0)
        OnValue(scope, arg);
}

void RewardNode::OnValue(const Board::Scope& scope, const Value& value) {
    // Each kind below activates just its own outputs, so without this those of the last reward
    // would stay on.
    DeactivateOutputs(scope);
    const Ref<IReward> reward = value.TryGet<Ref<IReward>>().value_or(nullptr);

    // The global qualifier is needed where an output has the same name as the reward type, as the
    // member would hide the type.
    if (const auto tokens = reward.As<::RewardTeamTokens>())
        return ActivateAmount(scope, RewardTeamTokens, tokens->Amount);
    if (const auto lootbox = reward.As<::RewardLootbox>())
        return RewardLootbox.Activate(scope, lootbox);
    if (const auto card = reward.As<::RewardCard>()) {
        RewardCard.Activate(scope, card->Card);
        // For a card the quantity is its number of duplicates.
        RewardQuantity.Activate(scope, card->Duplicates);
        return IsNewUnit.SetActive(scope, card->IsNewForPlayer);
    }
    if (const auto unit = reward.As<::RewardUnit>()) {
        RewardUnit.Activate(scope, unit->UnitData);
        return IsNewUnit.SetActive(scope, unit->IsNewForPlayer);
    }

    if (const auto gold = reward.As<RewardGold>())
        ActivateAmount(scope, RewardCurrency, gold->Amount);
    else if (const auto seeds = reward.As<RewardSeeds>())
        ActivateAmount(scope, RewardPremiumCurrency, seeds->Amount);
    else if (const auto avatar = reward.As<::RewardAvatar>())
        RewardAvatar.Activate(scope, avatar->AvatarMetaId);
    else if (const auto banner = reward.As<::RewardBanner>())
        RewardBanner.Activate(scope, banner->BannerMetaId);
    else if (const auto title = reward.As<::RewardTitle>())
        RewardTitle.Activate(scope, title->TitleMetaId);
    else if (const auto cosmetic = reward.As<RewardUnitCosmetic>())
        UnitCosmetic.Activate(scope, cosmetic->UnitCosmeticId);
    // Gold, seeds, avatars, banners, titles and cosmetics get here; the kinds handled further up
    // have returned by now.
    NotARewardTeamTokensOrLootbox.Activate(scope);
}

// Sends one number to two outputs: 50 gold puts 50 on both RewardCurrency and RewardQuantity.
void RewardNode::ActivateAmount(const Board::Scope& scope, Board::Output& currency, int amount) {
    currency.Activate(scope, amount);
    RewardQuantity.Activate(scope, amount);
}

void RewardItemNode::Describe(TypeBuilder<RewardItemNode>& type) {
    type.Field("NameSelector", &RewardItemNode::NameSelector).Required();
    type.Field("PrefabSelector", &RewardItemNode::PrefabSelector).Required();
    type.Field("SpriteSelector", &RewardItemNode::SpriteSelector).Required();
    type.Field("Name", &RewardItemNode::Name);
    type.Field("Image", &RewardItemNode::Image);
    type.Field("Quantity", &RewardItemNode::Quantity);
    type.Field("Prefab", &RewardItemNode::Prefab);
    type.Field("Title", &RewardItemNode::Title);
    type.Field("Card", &RewardItemNode::Card);
}

void RewardItemNode::OnValue(const Board::Scope& scope, const Ref<IReward>& reward) {
    // Sent for every kind, even when the quantity is 1.
    Quantity.Activate(scope, RewardQuantityVisitor::QuantityOf(*reward));
    const Engine::LocalizedString name = reward->Accept(NameSelector);
    // The name doubles as the condition: an empty one turns the output off.
    Name.SetActive(scope, static_cast<bool>(name), name);
    Image.SetIfPresent(scope, reward->Accept(SpriteSelector));
    Prefab.SetIfPresent(scope, reward->Accept(PrefabSelector));

    const auto title = reward.As<RewardTitle>();
    Title.SetIfPresent(scope, title ? Value(title->TitleMetaId) : Value());

    // Unit data is wrapped in a new model, while a card's content is passed on as it is. Other
    // kinds must turn Card off, or that of an earlier reward would stay.
    if (const auto unit = reward.As<RewardUnit>())
        Card.Activate(scope, MakeRef<CollectionUnitModel>(unit->UnitData));
    else if (const auto card = reward.As<RewardCard>())
        Card.Activate(scope, card->Card);
    else
        Card.Deactivate(scope);
}

void RewardLootboxPrefabNode::Describe(TypeBuilder<RewardLootboxPrefabNode>& type) {
    type.Field("Appearances", &RewardLootboxPrefabNode::Appearances).Required();
    type.Field("Lootboxes", &RewardLootboxPrefabNode::Lootboxes).Required();
    type.Field("Prefab", &RewardLootboxPrefabNode::Prefab);
}

void RewardLootboxPrefabNode::OnValue(const Board::Scope& scope, const Value& lootbox) {
    const LootboxLook look = FindLook(lootbox);
    Prefab.SetIfPresent(scope, look ? look->Prefab : nullptr);
}

LootboxLook RewardLootboxPrefabNode::FindLook(const Value& lootbox) const {
    // A granted lootbox shows the look it ends with: appearances A, B, C give the look for C, and
    // an empty list gives the fallback.
    if (const auto granted = lootbox.TryGet<Ref<Protocol::LootboxReward>>())
        return FinalLookOf(*(*granted)->appearances, *Appearances);
    // For an offered lootbox the appearance comes from its catalogue entry, which may have none.
    // The result is then null, as it is for other types of value.
    if (const auto offered = lootbox.TryGet<Ref<UnclaimedRewardLootbox>>())
        if (const auto appearance = Lootboxes->GetById((*offered)->LootboxMetaId)->TryGetAppearance())
            return Appearances->GetLootboxAppearanceDataForType(*appearance);
    return nullptr;
}

void RewardStateNode::Describe(TypeBuilder<RewardStateNode>& type) {
    type.Field("CanBeClaimed", &RewardStateNode::CanBeClaimed);
    type.Field("IsClaimed", &RewardStateNode::IsClaimed);
    type.Field("IsLocked", &RewardStateNode::IsLocked);
}

void RewardStateNode::OnValue(const Board::Scope& scope, const Protocol::RewardState& state) {
    using enum Protocol::RewardState;
    CanBeClaimed.SetActive(scope, state == CAN_BE_CLAIMED);
    // Claimed is whatever is neither of the other two, so exactly one output is on for each state,
    // and a newly added state would count as claimed.
    IsClaimed.SetActive(scope, state != CAN_BE_CLAIMED && state != LOCKED);
    IsLocked.SetActive(scope, state == LOCKED);
}

// The scope plays no part; the sound is that of the unit's default appearance.
void PlayUnitRewardSoundNode::OnValue(const Board::Scope&, const Ref<UnitModel>& unit) {
    HVUtils::Sounds::SoundManager::Instance()->Play(unit->DefaultAppearance()->CollectionAppearanceSound);
}

} // namespace Nodes
