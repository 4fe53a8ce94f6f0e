#pragma once

#include "engine/input/PointerEvent.h"
#include "model/TypedNodes.h"

/// Tells the slot and the board what the pointer does on it. Both senders work in the slot's scope.
class SlotInteractionView final : public Component,
                                  public ISlotView,
                                  public Engine::IPointerDownHandler,
                                  public Engine::IPointerUpHandler,
                                  public Engine::IPointerEnterHandler,
                                  public Engine::IPointerExitHandler {
public:
    static void Describe(TypeBuilder<SlotInteractionView>& type);

    void OnPointerEnter(const Engine::PointerEvent&) override;
    void OnPointerExit(const Engine::PointerEvent&) override;
    void OnPointerDown(const Engine::PointerEvent&) override;
    void OnPointerUp(const Engine::PointerEvent&) override;

    void BindModel(const Ref<SlotModel>& slotModel) override;
    void UnbindModel() override;

    Handle<Nodes::SlotSenderNode> Hover;
    /// On from when a unit arrives in one of the player's slots until it leaves.
    Handle<Nodes::SlotSenderNode> MountedByPlayer;
    /// A press of this many seconds is no click.
    float ClickTimeThreshold = 0.4f;

private:
    void OnUnitAttached(const Ref<SlotModel>& slot, const Ref<UnitModel>&, SetupSource);
    void OnUnitDetached(const Ref<SlotModel>& slot, SetupSource);

    Ref<SlotModel> _model;
    float _pointerDownTime = 0;
};
