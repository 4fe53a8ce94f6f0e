#pragma once

#include "engine/Core.h"
#include "model/field/BattleTypes.h"

class UnitModel;

namespace Engine {
class Animator;
}

// What is drawn on the ground of a slot.

/// Shows the one tile that fits the slot's side and kind. Each is optional.
class SlotTilesView final : public Component, public ISlotView {
public:
    static void Describe(TypeBuilder<SlotTilesView>& type);

    void BindModel(const Ref<SlotModel>& slotModel) override;
    void UnbindModel() override {}

    Handle<GameObject> PlayerUnitTile;
    Handle<GameObject> PlayerLeaderTile;
    Handle<GameObject> OpponentUnitTile;
    Handle<GameObject> OpponentLeaderTile;
};

/// Follows the slot's highlight mode. Each highlight is optional.
class SlotHighlightView final : public Component, public ISlotView {
public:
    static void Describe(TypeBuilder<SlotHighlightView>& type);

    void BindModel(const Ref<SlotModel>& slotModel) override;
    void UnbindModel() override;

    Handle<GameObject> DisabledHighlight;
    Handle<GameObject> ActiveHighlight;
    Handle<GameObject> AoeHighlight;

private:
    void SetHighlightMode(const Ref<SlotModel>&, SlotHighlightMode mode);

    Ref<SlotModel> _slotModel;
};

/// The circle that marks where a drag would land.
class Selector final : public Component {
public:
    static void Describe(TypeBuilder<Selector>& type);

    void Hide() { Show(nullptr); }
    void ShowBasicCircle() { Show(BasicUnit); }
    void ShowLeaderCircle() { Show(LeaderUnit); }
    void Place();

    Handle<Engine::Animator> Animator;
    Handle<GameObject> BasicUnit;
    Handle<GameObject> LeaderUnit;
    Handle<GameObject> CrossHair;

private:
    void Awake() override { Hide(); }
    void Show(const Handle<GameObject>& circle);
};

/// Shows the selector while a drag that the slot would take is over it.
class SlotSelectorView final : public Component, public ISlotView {
public:
    static void Describe(TypeBuilder<SlotSelectorView>& type) { type.Field("Selector", &SlotSelectorView::Selector); }

    void BindModel(const Ref<SlotModel>& slotModel) override;
    void UnbindModel() override;

    Handle<::Selector> Selector;

private:
    void OnUnitOver(const Ref<SlotModel>& slot, const Ref<UnitModel>&);
    void OnUnitAttached(const Ref<SlotModel>&, const Ref<UnitModel>&, SetupSource source);
    void Show(const Ref<SlotModel>&);
    void Hide(const Ref<SlotModel>&);

    Ref<SlotModel> _model;
};
