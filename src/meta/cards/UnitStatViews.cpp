/*
 * Shows a unit's health, damage and level, and switches on the objects that mark its tier, class
 * and type. Each view is driven by Setup and can be set up again for another unit. Tier comes from
 * two sources: the level badge asks the unit, while the figures, class and rarity views ask its
 * default appearance, where the tier can also be locked.
 */
#include "meta/cards/UnitStatViews.h"

#include "model/units/UnitModel.h"
#include "toolkit/widgets/ViewParts.h"

using namespace ViewParts;
using Data::UnitClass;
using Protocol::UnitType;
using Tier = Data::UnitDataUpgradeTier;

void UIUnitHpDamageStats::Describe(TypeBuilder<UIUnitHpDamageStats>& type) {
    type.Field("HpContainer", &UIUnitHpDamageStats::HpContainer).Required();
    type.Field("HpText", &UIUnitHpDamageStats::HpText).Required();
    type.Field("DamageContainer", &UIUnitHpDamageStats::DamageContainer).Required();
    type.Field("DamageText", &UIUnitHpDamageStats::DamageText).Required();
}

void UIUnitHpDamageStats::Setup(const Ref<UnitModel>& unit) {
    const bool hasFigures =
        unit->DefaultAppearance()->UpgradeTierCondition != Tier::Locked && unit->Type() == UnitType::BASIC;
    // Damage needs more than health does: a basic unit with 120 health and an average damage of 0
    // shows the 120 and hides the damage container. Each text is written only when it is shown, so
    // a hidden one keeps its old value.
    const bool dealsDamage = hasFigures && unit->BaseDamageAvg() > 0;
    Show(HpContainer, hasFigures);
    Show(DamageContainer, dealsDamage);
    if (hasFigures)
        Set(HpText, unit->BaseHp());
    if (dealsDamage)
        Set(DamageText, unit->BaseDamageAvg());
}

void UIUnitLevelIconView::Describe(TypeBuilder<UIUnitLevelIconView>& type) {
    type.Field("Level", &UIUnitLevelIconView::Level).Required();
    type.Field("BronzeRarityFrame", &UIUnitLevelIconView::BronzeRarityFrame).Required();
    type.Field("SilverRarityFrame", &UIUnitLevelIconView::SilverRarityFrame).Required();
    type.Field("GoldRarityFrame", &UIUnitLevelIconView::GoldRarityFrame).Required();
    type.Method("SetLevel", &UIUnitLevelIconView::SetLevel);
}

void UIUnitLevelIconView::Setup(const Ref<UnitModel>& unit) {
    const bool hasLevel = unit->Type() != UnitType::LEADER;
    // Called with true as well, so that a badge hidden for a leader comes back for the next unit.
    // For a leader the frame and number are left as they were.
    GetGameObject().SetActive(hasLevel);
    if (hasLevel)
        SetupFrame(*unit);
}

void UIUnitLevelIconView::SetupFrame(const UnitModel& unit) {
    const Tier tier{unit.UpgradeTier()};
    Show(BronzeRarityFrame, tier == Tier::Bronze);
    // Defined by exclusion, so exactly one frame is on whatever the tier; a diamond unit gets the
    // silver one.
    Show(SilverRarityFrame, tier != Tier::Bronze && tier != Tier::Gold);
    Show(GoldRarityFrame, tier == Tier::Gold);
    SetLevel(unit.Level());
}

void UIUnitLevelIconView::SetLevel(int level) {
    Set(Level, level);
}

void UIDisableIfLeaderUnitView::Describe(TypeBuilder<UIDisableIfLeaderUnitView>& type) {
    type.Field("ObjectToDisable", &UIDisableIfLeaderUnitView::ObjectToDisable);
}

void UIDisableIfLeaderUnitView::Setup(const Ref<UnitModel>& unit) {
    for (const Handle<GameObject>& object : ObjectToDisable)
        Show(object, unit->Type() != UnitType::LEADER);
}

void UnitClassGameObjectSelectorView::Describe(TypeBuilder<UnitClassGameObjectSelectorView>& type) {
    type.Field("Locked", &UnitClassGameObjectSelectorView::Locked);
    type.Field("Attack", &UnitClassGameObjectSelectorView::Attack).Required();
    type.Field("Defense", &UnitClassGameObjectSelectorView::Defense).Required();
    type.Field("Support", &UnitClassGameObjectSelectorView::Support).Required();
}

void UnitClassGameObjectSelectorView::Setup(const Ref<UnitModel>& unit) {
    const Data::UnitAppearanceData& look = *unit->DefaultAppearance();
    const bool locked = look.UpgradeTierCondition == Tier::Locked;
    // The range check counts on Defense lying between Attack and Support in the enum. A locked
    // unit skips it, since no class marker is shown for it, and a class out of range throws before
    // any object is switched.
    if (!locked && (look.Class < UnitClass::Attack || look.Class > UnitClass::Support))
        throw OutOfRangeError(Format("Class: {}", look.Class));
    Show(Locked, locked);
    Show(Attack, !locked && look.Class == UnitClass::Attack);
    Show(Defense, !locked && look.Class == UnitClass::Defense);
    Show(Support, !locked && look.Class == UnitClass::Support);
}

void UnitRarityGameObjectSelectorView::Describe(TypeBuilder<UnitRarityGameObjectSelectorView>& type) {
    type.Field("Bronze", &UnitRarityGameObjectSelectorView::Bronze);
    type.Field("Silver", &UnitRarityGameObjectSelectorView::Silver);
    type.Field("Gold", &UnitRarityGameObjectSelectorView::Gold);
    type.Field("Diamond", &UnitRarityGameObjectSelectorView::Diamond);
    type.Field("Locked", &UnitRarityGameObjectSelectorView::Locked);
}

void UnitRarityGameObjectSelectorView::Setup(const Ref<UnitModel>& unit) {
    const Tier tier = unit->DefaultAppearance()->UpgradeTierCondition;
    // The tests exclude one another, so at most one object is on, and a tier not listed here turns
    // all five off.
    Show(Bronze, tier == Tier::Bronze);
    Show(Silver, tier == Tier::Silver);
    Show(Gold, tier == Tier::Gold);
    Show(Diamond, tier == Tier::Diamond);
    Show(Locked, tier == Tier::Locked);
}
