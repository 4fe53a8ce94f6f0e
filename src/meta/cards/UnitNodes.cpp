/*
 * Breaks units, cosmetics, types and tiers into outputs that a board can wire up. The value nodes
 * do their work in OnValue and activate their outputs in the scope they were given.
 * UnitCollectionNode starts by itself: it publishes the catalogue's units globally when it is
 * initialised and again on each update.
 */
#include "meta/cards/UnitNodes.h"

#include "engine/render/Sprite.h"
#include "meta/rewards/UnitLooks.h"
#include "model/units/UnitCollectionData.h"

namespace Nodes {

using Board::Scope;

void UnitNode::Describe(TypeBuilder<UnitNode>& type) {
    type.Field("Id", &UnitNode::Id);
    type.Field("Icon", &UnitNode::Icon);
    type.Field("DisplayName", &UnitNode::DisplayName);
    type.Field("Description", &UnitNode::Description);
    type.Field("Power", &UnitNode::Power);
    type.Field("Type", &UnitNode::Type);
    type.Field("Level", &UnitNode::Level);
    type.Field("UpgradeTier", &UnitNode::UpgradeTier);
    type.Field("Prefab", &UnitNode::Prefab);
}

// The unit must have a default appearance: the texts, icon and prefab come from it, the rest from
// the unit itself.
void UnitNode::OnValue(const Scope& scope, const Ref<UnitModel>& unit) {
    const Data::UnitAppearanceData& look = *unit->DefaultAppearance();
    Id.Activate(scope, unit->Id());
    Icon.Activate(scope, look.Icon);
    DisplayName.Activate(scope, look.LocalizeDisplayName);
    Description.Activate(scope, look.LocalizeDescription);
    Power.Activate(scope, unit->Power());
    Type.Activate(scope, unit->Type());
    Level.Activate(scope, unit->Level());
    UpgradeTier.Activate(scope, unit->UpgradeTier());
    Prefab.Activate(scope, look.Prefab);
}

void UnitSpellNode::Describe(TypeBuilder<UnitSpellNode>& type) {
    type.Field("Icon", &UnitSpellNode::Icon);
    type.Field("Description", &UnitSpellNode::Description);
}

void UnitSpellNode::OnValue(const Scope& scope, const Ref<UnitModel>& unit) {
    Icon.Activate(scope, unit->DefaultAppearance()->SkillIcon);
    Description.Activate(scope, unit->DefaultAppearance()->SpellDescription);
}

void UnitCosmeticNode::Describe(TypeBuilder<UnitCosmeticNode>& type) {
    type.Field("Units", &UnitCosmeticNode::Units).Required();
    type.Field("Name", &UnitCosmeticNode::Name);
    type.Field("Image", &UnitCosmeticNode::Image);
}

void UnitCosmeticNode::OnValue(const Scope& scope, const Protocol::UnitCosmeticId& id) {
    const Handle<Data::UnitAppearanceData> look = Units->TryGetByCosmeticId(id);
    // An id that no unit has must switch the outputs off, or they would go on showing the cosmetic
    // before it.
    if (!look)
        return DeactivateOutputs(scope);
    Name.Activate(scope, CosmeticNameOf(*look));
    Image.Activate(scope, RewardIconOf(*look));
}

void UnitTypeNode::Describe(TypeBuilder<UnitTypeNode>& type) {
    type.Field("IsBasic", &UnitTypeNode::IsBasic);
    type.Field("IsLeader", &UnitTypeNode::IsLeader);
    type.Field("IsBoss", &UnitTypeNode::IsBoss);
}

void UnitTypeNode::OnValue(const Scope& scope, const Protocol::UnitType& type) {
    using enum Protocol::UnitType;
    // The test stands before the outputs, so an unlisted type throws with all three still as they
    // were. Past it, exactly one output is on.
    if (type != BASIC && type != LEADER && type != BOSS)
        throw OutOfRangeError(Format("unitType: {}", type));
    IsBasic.SetActive(scope, type == BASIC);
    IsLeader.SetActive(scope, type == LEADER);
    IsBoss.SetActive(scope, type == BOSS);
}

void UnitUpgradeTierNode::Describe(TypeBuilder<UnitUpgradeTierNode>& type) {
    type.Field("IsBronze", &UnitUpgradeTierNode::IsBronze);
    type.Field("IsSilver", &UnitUpgradeTierNode::IsSilver);
    type.Field("IsGolden", &UnitUpgradeTierNode::IsGolden);
    type.Field("IsDiamond", &UnitUpgradeTierNode::IsDiamond);
}

void UnitUpgradeTierNode::OnValue(const Scope& scope, const int& tier) {
    // A tier outside 1 to 4 turns all four outputs off without an error: 0 lights none, while 3
    // lights the golden one alone.
    IsBronze.SetActive(scope, tier == 1);
    IsSilver.SetActive(scope, tier == 2);
    IsGolden.SetActive(scope, tier == 3);
    IsDiamond.SetActive(scope, tier == 4);
}

void UnitCollectionNode::Describe(TypeBuilder<UnitCollectionNode>& type) {
    type.Field("UnitCollection", &UnitCollectionNode::UnitCollection).Required();
    type.Field("FilterByLevel", &UnitCollectionNode::FilterByLevel);
    type.Field("Units", &UnitCollectionNode::Units);
}

void UnitCollectionNode::PostInitialize() {
    // Later updates come through this subscription; what the catalogue already holds is sent by
    // the direct call below.
    UnitCollection->Updated.Resubscribe({this, &UnitCollectionNode::Publish});
    Publish();
}

void UnitCollectionNode::Publish() {
    // A list of its own, so that the filter takes nothing out of the catalogue.
    const auto units = MakeRef<List<Ref<UnitModel>>>(UnitCollection->All());
    // With a level of 3, units of level 2 and level 4 are both dropped. When none is left, the
    // empty list is still sent.
    if (FilterByLevel > 0)
        units->RemoveAll([this](const Ref<UnitModel>& unit) { return unit->Level() != FilterByLevel; });
    Units.ActivateGlobal(units);
}

} // namespace Nodes
