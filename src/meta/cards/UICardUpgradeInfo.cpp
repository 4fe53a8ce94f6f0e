/*
 * Writes a unit's present health and damage and, given a second unit, what the upgrade brings.
 * Present and upgrade figures go through the same two helpers, ShowHealth and ShowDamage, which
 * also switch the blocks that both share. The later call therefore decides whether a block stays
 * visible.
 */
#include "meta/cards/UICardUpgradeInfo.h"

#include "base/Numbers.h"
#include "model/units/UnitModel.h"
#include "toolkit/widgets/ViewParts.h"

using namespace ViewParts;

void UICardUpgradeInfo::Describe(TypeBuilder<UICardUpgradeInfo>& type) {
    type.Field("ShowAbsoluteResultNumbers", &UICardUpgradeInfo::ShowAbsoluteResultNumbers);
    type.Field("DamageActual", &UICardUpgradeInfo::DamageActual).Required();
    type.Field("HealthActual", &UICardUpgradeInfo::HealthActual).Required();
    type.Field("DamageAfter", &UICardUpgradeInfo::DamageAfter);
    type.Field("HealthAfter", &UICardUpgradeInfo::HealthAfter);
    type.Field("UpgradeHpBlock", &UICardUpgradeInfo::UpgradeHpBlock);
    type.Field("UpgradeDamageBlock", &UICardUpgradeInfo::UpgradeDamageBlock);
    type.Field("DamageArrow", &UICardUpgradeInfo::DamageArrow);
    type.Field("DamageArrowUp", &UICardUpgradeInfo::DamageArrowUp);
    type.Field("HealthArrow", &UICardUpgradeInfo::HealthArrow);
    type.Field("HealthArrowUp", &UICardUpgradeInfo::HealthArrowUp);
    type.Field("DamageContainer", &UICardUpgradeInfo::DamageContainer);
}

std::string UICardUpgradeInfo::MinMaxValue(int min, int max) {
    return min == max ? std::to_string(min) : Format("{0} - {1}", min, max);
}

void UICardUpgradeInfo::SetupUpgradeInfo(const UnitModel& fromUnit, const Ref<UnitModel>& toUnit) {
    SetupActualHealth(fromUnit.BaseHp());
    SetActualDamage(fromUnit.BaseDamageMin(), fromUnit.BaseDamageMax());
    // Comes after the present figures because those switch the blocks on, which DisableUpgradeInfo
    // has to undo.
    if (toUnit)
        SetupUpgradeToInfo(fromUnit, *toUnit);
    else
        DisableUpgradeInfo();
}

void UICardUpgradeInfo::SetupUpgradeToInfo(const UnitModel& fromUnit, const UnitModel& toUnit) {
    const auto result = [&](int (UnitModel::*figure)() const) {
        // Subtracting 0 leaves the figure after the upgrade, subtracting the old one leaves the
        // gain: health going from 100 to 120 gives 120 or 20. The 64-bit operand keeps the
        // difference from overflowing before it is brought back to int.
        const std::int64_t before = ShowAbsoluteResultNumbers ? 0 : (fromUnit.*figure)();
        return Math::Saturate<int>((toUnit.*figure)() - before);
    };
    // The arrows go on first, since ShowDamage puts the damage arrows out again when there is no
    // damage to show. If the range stays at 5 - 9, the gain is 0 and only the health arrows
    // remain.
    EnableArrows();
    SetHpUpgradeInfo(result(&UnitModel::BaseHp));
    SetDamageUpgradeInfo(result(&UnitModel::BaseDamageMin), result(&UnitModel::BaseDamageMax));
}

void UICardUpgradeInfo::DisableUpgradeInfo() {
    Show(DamageAfter, false);
    Show(HealthAfter, false);
    Show(UpgradeDamageBlock, false);
    Show(UpgradeHpBlock, false);
    DisableArrows();
}

void UICardUpgradeInfo::SetActualDamage(int min, int max) {
    ShowDamage(DamageActual, min, max);
    Show(DamageContainer, max > 0);
}

void UICardUpgradeInfo::ShowHealth(const Handle<Engine::Label>& label, int value) {
    Set(label, value);
    Show(label, true);
    Show(UpgradeHpBlock, true);
}

void UICardUpgradeInfo::ShowDamage(const Handle<Engine::Label>& label, int min, int max) {
    Show(label, max > 0);
    Show(UpgradeDamageBlock, max > 0);
    if (max > 0) {
        Set(label, MinMaxValue(min, max));
    } else {
        Show(DamageArrow, false);
        Show(DamageArrowUp, false);
    }
}

void UICardUpgradeInfo::ShowArrows(bool shown) {
    for (const Handle<GameObject>& arrow : {DamageArrow, HealthArrow, DamageArrowUp, HealthArrowUp})
        Show(arrow, shown);
}
