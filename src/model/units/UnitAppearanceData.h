#pragma once

#include "base/Color.h"
#include "base/List.h"
#include "engine/text/Localization.h"
#include "protocol/enums/Units.h"

class GameObject;

namespace Engine {
class Material;
class Sprite;
} // namespace Engine

namespace HVUtils::Sounds {
class SoundAsset;
}

namespace Data {

/// The same numbers as a unit meta's `upgrade_tier`. `Locked` is the look of a unit that the player does not own.
NAMED_ENUM(UnitDataUpgradeTier, Locked, Bronze, Silver, Gold, Diamond);

NAMED_ENUM(UnitClass, Attack, Defense, Support);

NAMED_ENUM(UnitEffectAppearanceType, ApplyPositive, ApplyNegative, ApplyNeutral, ReceivePositive, ReceiveNegative,
           ReceiveNeutral);

NAMED_ENUM(UnitEffectAppearanceAoeType, None, AnyAllyUnitInRange, SameBaseAllyUnitInRange, SpecificBaseUnitInRange,
           AllyUnitBehind, AllyEmptySlotBehind, EmptySlotInRange, AllyNonAttackVelmorInRange);

/// Which slots light up while the unit is dragged over the field.
struct UnitEffectAppearance {
    static void Describe(TypeBuilder<UnitEffectAppearance>& type);

    UnitEffectAppearanceType EffectType{};
    UnitEffectAppearanceAoeType AoeType{};
    Protocol::UnitBase SpecificBase{};
    int Range = 0;
};

/// How a unit looks at one tier, plain or with one cosmetic.
class UnitAppearanceData final : public Asset {
public:
    static void Describe(TypeBuilder<UnitAppearanceData>& type);

    Protocol::UnitBase BaseCondition{};
    UnitDataUpgradeTier UpgradeTierCondition{};
    /// The cosmetic's id; 0 for the plain look.
    int UnitCosmeticCondition = 0;

    Handle<Engine::Sprite> Icon;
    UnitClass Class{};
    Handle<Engine::Sprite> DragIcon;
    Engine::LocalizedString LocalizeDisplayName;
    Engine::LocalizedString LocalizeDescription;
    Engine::LocalizedString Story;
    Handle<Engine::Sprite> ActionIcon;
    Engine::LocalizedString ActionDescription;
    Handle<Engine::Sprite> PassiveIcon;
    Engine::LocalizedString PassiveDescription;
    Handle<Engine::Sprite> SkillIcon;
    Engine::LocalizedString SpellDescription;
    /// An empty one hides its line.
    std::string SpellDamageInfo;
    std::string SpellHealInfo;
    std::string SpellDurationInfo;

    Handle<GameObject> Prefab;
    float ModelScale = 1;
    Color ModelMaterialColor = Color::Clear;
    Handle<Engine::Material> ModelMaterial;
    /// Whether `ModelMaterial` keeps its own texture rather than taking the object's.
    bool ModelUseMaterialAlbedo = false;

    /// As a cosmetic reward; when empty, `Icon` serves.
    Handle<Engine::Sprite> RewardIcon;
    bool OverrideRewardCosmeticName = false;
    Engine::LocalizedString RewardCosmeticName;

    List<UnitEffectAppearance> EffectAppearances;
    Handle<HVUtils::Sounds::SoundAsset> CollectionAppearanceSound;
};

} // namespace Data
