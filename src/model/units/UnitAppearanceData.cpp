/*
 * Registers the fields of the unit appearance types with the type builder, pairing each name with
 * a member. The name is a separate string, so renaming a member in C++ does not rename its field.
 * A new member needs its own line here to be known to the builder.
 */
#include "model/units/UnitAppearanceData.h"

#include "engine/Core.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "framework/sounds/SoundAsset.h"

namespace Data {

void UnitEffectAppearance::Describe(TypeBuilder<UnitEffectAppearance>& type) {
    type.Field("EffectType", &UnitEffectAppearance::EffectType);
    type.Field("AoeType", &UnitEffectAppearance::AoeType);
    type.Field("SpecificBase", &UnitEffectAppearance::SpecificBase);
    type.Field("Range", &UnitEffectAppearance::Range);
}

void UnitAppearanceData::Describe(TypeBuilder<UnitAppearanceData>& type) {
    type.Field("BaseCondition", &UnitAppearanceData::BaseCondition);
    // Compared as a number with a meta's upgrade tier, so reordering the enum would give units the
    // look of another tier.
    type.Field("UpgradeTierCondition", &UnitAppearanceData::UpgradeTierCondition);
    // Lookup by cosmetic id returns the first match, so if two appearances share an id, the later
    // one is not found that way.
    type.Field("UnitCosmeticCondition", &UnitAppearanceData::UnitCosmeticCondition);
    type.Field("Icon", &UnitAppearanceData::Icon);
    type.Field("Class", &UnitAppearanceData::Class);
    type.Field("DragIcon", &UnitAppearanceData::DragIcon);
    type.Field("LocalizeDisplayName", &UnitAppearanceData::LocalizeDisplayName);
    type.Field("LocalizeDescription", &UnitAppearanceData::LocalizeDescription);
    type.Field("Story", &UnitAppearanceData::Story);
    type.Field("ActionIcon", &UnitAppearanceData::ActionIcon);
    type.Field("ActionDescription", &UnitAppearanceData::ActionDescription);
    type.Field("PassiveIcon", &UnitAppearanceData::PassiveIcon);
    type.Field("PassiveDescription", &UnitAppearanceData::PassiveDescription);
    type.Field("SkillIcon", &UnitAppearanceData::SkillIcon);
    type.Field("SpellDescription", &UnitAppearanceData::SpellDescription);
    type.Field("SpellDamageInfo", &UnitAppearanceData::SpellDamageInfo);
    type.Field("SpellHealInfo", &UnitAppearanceData::SpellHealInfo);
    type.Field("SpellDurationInfo", &UnitAppearanceData::SpellDurationInfo);
    // The prefab's id is the key of its object pool, so appearances with the same prefab share
    // pooled objects. Scale, colour and material are therefore applied whenever an object is taken
    // out.
    type.Field("Prefab", &UnitAppearanceData::Prefab);
    type.Field("ModelScale", &UnitAppearanceData::ModelScale);
    type.Field("ModelMaterialColor", &UnitAppearanceData::ModelMaterialColor);
    type.Field("ModelMaterial", &UnitAppearanceData::ModelMaterial);
    // UnitCollectionData passes this negated to the model settings.
    type.Field("ModelUseMaterialAlbedo", &UnitAppearanceData::ModelUseMaterialAlbedo);
    type.Field("RewardIcon", &UnitAppearanceData::RewardIcon);
    type.Field("OverrideRewardCosmeticName", &UnitAppearanceData::OverrideRewardCosmeticName);
    type.Field("RewardCosmeticName", &UnitAppearanceData::RewardCosmeticName);
    type.Field("EffectAppearances", &UnitAppearanceData::EffectAppearances);
    type.Field("CollectionAppearanceSound", &UnitAppearanceData::CollectionAppearanceSound);
}

} // namespace Data
