#pragma once

#include "engine/scene/Component.h"
#include "model/field/BattleTypes.h"

class UIUnitBar;
class UnitModel;

/// The panel over one slot: its unit's bar, and the popups of what befalls it. Leaders show no bar.
class UISlotView final : public Component, public ISlotView, public ISlotEventListener {
public:
    static void Describe(TypeBuilder<UISlotView>& type);

    void BindModel(const Ref<SlotModel>& slot) override;
    void UnbindModel() override;

    void OnUnitAttachedToSlot(const Ref<SlotModel>& slot, SetupSource) override;
    void OnUnitStateChanged(const Ref<Protocol::UnitState>& state) override;
    void OnReceivedEvent(const BattleEvent& e) override;
    void OnUnitDetachedFromSlot() override;

    Handle<UIUnitBar> UnitHealthBarView, UnitLeaderBarView, BossBarView;
    /// Shown while the unit lives.
    Handle<GameObject> UnitPanel;
    /// The parent of the popups.
    Handle<Transform> NotificationCanvas;

private:
    void Awake() override;

    void HideAll();
    /// Empty for a leader.
    Handle<UIUnitBar> BarOfUnit() const;
    void LiftBossBar();
    void ShowPopup(const BattleEvent& e) const;

    Vec3 _localBossBarViewPosition{0};
    Ref<UnitModel> _unit;
    Ref<SlotModel> _slot;
};
