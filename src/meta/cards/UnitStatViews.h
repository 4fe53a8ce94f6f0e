#pragma once

#include "engine/Core.h"
#include "engine/ui/Label.h"
#include "model/units/IUnitView.h"

// Views of a unit's figures, and the markers of its tier, class and type.

/// Only an owned, ordinary unit shows its figures.
class UIUnitHpDamageStats final : public Component, public IUnitView {
public:
    static void Describe(TypeBuilder<UIUnitHpDamageStats>& type);

    void Setup(const Ref<UnitModel>& unit) override;

    Handle<GameObject> HpContainer, DamageContainer;
    Handle<Engine::Label> HpText, DamageText;
};

/// The level badge. It hides its own object for a leader.
class UIUnitLevelIconView final : public Component, public IUnitView {
public:
    static void Describe(TypeBuilder<UIUnitLevelIconView>& type);

    void Setup(const Ref<UnitModel>& unit) override;
    /// Silver stands for every tier but bronze and gold.
    void SetupFrame(const UnitModel& unit);
    void SetLevel(int level);

    Handle<Engine::Label> Level;
    Handle<GameObject> BronzeRarityFrame, SilverRarityFrame, GoldRarityFrame;
};

class UIDisableIfLeaderUnitView final : public Component, public IUnitView {
public:
    static void Describe(TypeBuilder<UIDisableIfLeaderUnitView>& type);

    void Setup(const Ref<UnitModel>& unit) override;

    List<Handle<GameObject>> ObjectToDisable;
};

class UnitClassGameObjectSelectorView final : public Component, public IUnitView {
public:
    static void Describe(TypeBuilder<UnitClassGameObjectSelectorView>& type);

    void Setup(const Ref<UnitModel>& unit) override;

    Handle<GameObject> Locked, Attack, Defense, Support;
};

class UnitRarityGameObjectSelectorView final : public Component, public IUnitView {
public:
    static void Describe(TypeBuilder<UnitRarityGameObjectSelectorView>& type);

    void Setup(const Ref<UnitModel>& unit) override;

    Handle<GameObject> Bronze, Silver, Gold, Diamond, Locked;
};
