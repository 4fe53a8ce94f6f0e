#pragma once

#include "engine/Core.h"
#include "engine/ui/Label.h"
#include "model/units/IUnitView.h"

/// A unit's health and damage range, and beside them what an upgrade makes of them.
class UICardUpgradeInfo final : public Component, public IUnitView {
public:
    static void Describe(TypeBuilder<UICardUpgradeInfo>& type);

    /// "7", or "5 - 9".
    static std::string MinMaxValue(int min, int max);

    void Setup(const Ref<UnitModel>& unit) override { SetupUpgradeInfo(*unit, nullptr); }

    /// Without `toUnit`, only the present figures are shown.
    void SetupUpgradeInfo(const UnitModel& fromUnit, const Ref<UnitModel>& toUnit);
    void SetupUpgradeToInfo(const UnitModel& fromUnit, const UnitModel& toUnit);
    void DisableUpgradeInfo();

    void SetupActualHealth(int value) { ShowHealth(HealthActual, value); }
    void SetActualDamage(int min, int max);
    void SetHpUpgradeInfo(int after) { ShowHealth(HealthAfter, after); }
    void SetDamageUpgradeInfo(int min, int max) { ShowDamage(DamageAfter, min, max); }

    void EnableArrows() { ShowArrows(true); }
    void DisableArrows() { ShowArrows(false); }

    /// The figures after the upgrade, rather than the gains.
    bool ShowAbsoluteResultNumbers = false;
    Handle<Engine::Label> DamageActual, HealthActual, DamageAfter, HealthAfter;
    Handle<GameObject> UpgradeHpBlock, UpgradeDamageBlock, DamageContainer;
    Handle<GameObject> DamageArrow, DamageArrowUp, HealthArrow, HealthArrowUp;

private:
    void ShowHealth(const Handle<Engine::Label>& label, int value);
    void ShowDamage(const Handle<Engine::Label>& label, int min, int max);
    void ShowArrows(bool shown);
};
