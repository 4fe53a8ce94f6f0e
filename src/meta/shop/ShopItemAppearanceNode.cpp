/*
 * Takes a shop item apart and sends the aspects of its look to separate outputs. Texts go through
 * PublishText, prefabs and the icon are looked up in AppearanceSettings, and several flags are
 * derived from the item's art instead of having fields of their own. Nothing is stored between
 * items: what goes out depends only on the current item and the settings.
 */
#include "meta/shop/ShopItemAppearanceNode.h"

#include "model/catalogues/ShopItemAppearanceSettings.h"

using Data::ShopItemAppearanceSettings;

namespace Nodes {

namespace {

/// A text goes out as a key to look up, or as the server wrote it.
void PublishText(const Board::Scope& scope, const Ref<Protocol::ServerString>& text, Board::Output& localized,
                 Board::Output& verbatim) {
    using enum Protocol::ServerStringType;
    // A missing text makes both flags false, and so does a type other than these two.
    const bool isKey = text && text->type == CLIENT_LOCALIZED;
    const bool isText = text && text->type == SERVER_LOCALIZED;
    // Both outputs are written on each call. At most one of them gets a text, and the other gets
    // an empty Value, so a name that changes from a key to a plain text is updated on both sides.
    localized.SetIfPresent(scope, isKey ? Value(ShopItemAppearanceSettings::NameFrom(*text)) : Value());
    verbatim.SetIfPresent(scope, isText ? Value(text->value) : Value());
}

} // namespace

void ShopItemAppearanceNode::Describe(TypeBuilder<ShopItemAppearanceNode>& type) {
    type.Field("AppearanceSettings", &ShopItemAppearanceNode::AppearanceSettings).Required();
    type.Field("LocalizedName", &ShopItemAppearanceNode::LocalizedName);
    type.Field("ServerName", &ShopItemAppearanceNode::ServerName);
    type.Field("LocalizedDescription", &ShopItemAppearanceNode::LocalizedDescription);
    type.Field("ServerDescription", &ShopItemAppearanceNode::ServerDescription);
    type.Field("Prefab", &ShopItemAppearanceNode::Prefab);
    type.Field("Icon", &ShopItemAppearanceNode::Icon);
    type.Field("Background", &ShopItemAppearanceNode::Background);
    type.Field("Animated", &ShopItemAppearanceNode::Animated);
    type.Field("BonusLabel", &ShopItemAppearanceNode::BonusLabel);
    type.Field("SpecialLabel", &ShopItemAppearanceNode::SpecialLabel);
    type.Field("IsNew", &ShopItemAppearanceNode::IsNew);
    type.Field("IsOneTimePurchase", &ShopItemAppearanceNode::IsOneTimePurchase);
    type.Field("ShowAvatar", &ShopItemAppearanceNode::ShowAvatar);
    type.Field("ShowBanner", &ShopItemAppearanceNode::ShowBanner);
    type.Field("ShowRewardItem", &ShopItemAppearanceNode::ShowRewardItem);
    type.Field("MainArtPrefab", &ShopItemAppearanceNode::MainArtPrefab);
    type.Field("IsPopular", &ShopItemAppearanceNode::IsPopular);
    type.Field("IsBestValue", &ShopItemAppearanceNode::IsBestValue);
}

void ShopItemAppearanceNode::OnValue(const Board::Scope& scope, const ShopItem& item) {
    using Art = Protocol::ShopItemArt;
    const Art art = item->art;
    PublishText(scope, item->name, LocalizedName, ServerName);
    PublishText(scope, item->description, LocalizedDescription, ServerDescription);
    // The prefab has a field of its own in the item, while the icon, the animation flag and the
    // main art are chosen by art.
    Prefab.SetIfPresent(scope, AppearanceSettings->PrefabForType(item->prefab));
    Icon.SetIfPresent(scope, AppearanceSettings->IconForType(art));
    Animated.SetActive(scope, ShopItemAppearanceSettings::IsAnimatedForType(art));
    SpecialLabel.Deactivate(scope);
    BonusLabel.SetIfPresent(scope, item->bonus_label);
    IsNew.SetActive(scope, item->show_new_label);
    IsOneTimePurchase.SetActive(scope, item->one_time_purchase);
    // These three and the last two flags compare the same art with different values. An item with
    // GOLD_4 therefore has IsPopular on, and the avatar, banner, reward item and best value flags
    // off.
    ShowAvatar.SetActive(scope, art == Art::AVATAR);
    ShowBanner.SetActive(scope, art == Art::BANNER);
    ShowRewardItem.SetActive(scope, art == Art::GENERIC_REWARD_ITEM);
    MainArtPrefab.SetIfPresent(scope, AppearanceSettings->MainArtPrefabForType(art));
    IsPopular.SetActive(scope, art == Art::GOLD_4);
    IsBestValue.SetActive(scope, art == Art::GOLD_6);
}

} // namespace Nodes
