/*
 * Breaks lootbox rewards into outputs for the screen that shows them. One node splits a reward
 * into its looks and the unit inside, another splits a single look into name, colour and sounds,
 * and the third finds a lootbox in the catalogue by its id. All of them publish in the scope of
 * the incoming value.
 */
#include "meta/rewards/LootboxInfoNodes.h"

namespace Nodes {

void RewardLootboxInfoNode::Describe(TypeBuilder<RewardLootboxInfoNode>& type) {
    type.Field("LootboxAppearances", &RewardLootboxInfoNode::LootboxAppearances);
    type.Field("UnitInfo", &RewardLootboxInfoNode::UnitInfo);
    type.Field("UnitCount", &RewardLootboxInfoNode::UnitCount);
}

void RewardLootboxInfoNode::OnValue(const Board::Scope& scope, const Ref<RewardLootbox>& reward) {
    // The leading :: is needed, because inside this class the plain name means the output and not
    // the type. A new object is made for each reward.
    LootboxAppearances.Activate(scope, MakeRef<::LootboxAppearances>(reward->Appearances));
    // Wraps the unit's data in a new card model, so that it can be shown like a card of the
    // collection.
    UnitInfo.Activate(scope, MakeRef<CollectionUnitModel>(reward->Unit.UnitData));
    // The number of copies travels apart from the unit, as a plain count.
    UnitCount.Activate(scope, reward->Unit.Duplicates);
}

void LootboxAppearanceNode::Describe(TypeBuilder<LootboxAppearanceNode>& type) {
    type.Field("Name", &LootboxAppearanceNode::Name);
    type.Field("NameColour", &LootboxAppearanceNode::NameColour);
    type.Field("EmergenceSound", &LootboxAppearanceNode::EmergenceSound);
    type.Field("OpeningSound", &LootboxAppearanceNode::OpeningSound);
}

void LootboxAppearanceNode::OnValue(const Board::Scope& scope, const LootboxLook& look) {
    Name.Activate(scope, look->LocalizedName);
    NameColour.Activate(scope, look->NameColour);
    // The names differ here: EmergenceSound carries the look's AppearanceSound.
    EmergenceSound.Activate(scope, look->AppearanceSound);
    OpeningSound.Activate(scope, look->OpeningSound);
}

void LootboxRewardToShowNode::Describe(TypeBuilder<LootboxRewardToShowNode>& type) {
    type.Port("MetaId", MetaIdPort);
    // Required, since an id is looked up in it without a test.
    type.Field("LootboxCollection", &LootboxRewardToShowNode::LootboxCollection).Required();
    type.Field("Icon", &LootboxRewardToShowNode::Icon);
    type.Field("Name", &LootboxRewardToShowNode::Name);
    type.Field("IsGolden", &LootboxRewardToShowNode::IsGolden);
}

void LootboxRewardToShowNode::OnPortActivated(const Board::Scope& scope, int port, const Value& arg) {
    const auto id = arg.TryGet<Protocol::LootboxMetaId>();
    // Another port, or a value that is not a lootbox id, changes nothing: the outputs keep what
    // they had.
    if (port != MetaIdPort || !id)
        return;
    const auto lootbox = LootboxCollection->GetById(*id);
    // Set before the icon and name, so a listener to those already finds the golden state decided.
    // Only the GOLDEN id turns it on.
    IsGolden.SetActive(scope, lootbox->Id == Protocol::LootboxMetaId::GOLDEN);
    Icon.Activate(scope, lootbox->Icon);
    Name.Activate(scope, lootbox->LocalizedName);
}

void LootboxRewardToShowNode::OnPortDeactivated(const Board::Scope& scope, int port) {
    if (port != 0 && port != MetaIdPort)
        return;
    Icon.Deactivate(scope);
    Name.Deactivate(scope);
}

} // namespace Nodes
