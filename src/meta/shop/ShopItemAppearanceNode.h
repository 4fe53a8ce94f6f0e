/*
 * Declares the board node that takes one shop item and has a separate output for each part of its
 * presentation. Its base and the ShopItem alias come from ShopItemNodes.h.
 */
#pragma once

#include "meta/shop/ShopItemNodes.h"

namespace Data {
// A forward declaration is enough because this header only names the type inside a Handle. Code
// that reads the settings must include their definition.
class ShopItemAppearanceSettings;
}

namespace Nodes {

/// The texts, pictures and labels of an offer.
class ShopItemAppearanceNode final : public Board::ValueNode<ShopItem, Board::Mismatch::Warn> {
public:
    static void Describe(TypeBuilder<ShopItemAppearanceNode>& type);

    Handle<Data::ShopItemAppearanceSettings> AppearanceSettings;

    Board::Output LocalizedName;
    Board::Output ServerName;
    Board::Output LocalizedDescription;
    Board::Output ServerDescription;
    Board::Output Prefab;
    Board::Output Icon;
    /// Nothing activates it, nor `Animated` and `SpecialLabel`.
    Board::Output Background;
    Board::Output Animated;
    Board::Output BonusLabel;
    Board::Output SpecialLabel;
    Board::Output IsNew;
    Board::Output IsOneTimePurchase;
    Board::Output ShowAvatar;
    Board::Output ShowBanner;
    Board::Output ShowRewardItem;
    Board::Output MainArtPrefab;
    Board::Output IsPopular;
    Board::Output IsBestValue;

private:
    void OnValue(const Board::Scope& scope, const ShopItem& item) override;
};

} // namespace Nodes
