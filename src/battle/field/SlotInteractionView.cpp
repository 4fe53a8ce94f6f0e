/*
 * Turns pointer events and unit changes on a slot into board signals and calls on the slot's
 * model. Entering and leaving switch `Hover` and are passed on to the slot, while a press and its
 * release are timed to find clicks. Without a bound slot, pointer events reach neither the board
 * nor a model.
 */
#include "battle/field/SlotInteractionView.h"

#include "engine/Core.h"

void SlotInteractionView::Describe(TypeBuilder<SlotInteractionView>& type) {
    type.Field("Hover", &SlotInteractionView::Hover).Required();
    type.Field("MountedByPlayer", &SlotInteractionView::MountedByPlayer).Required();
    type.Field("ClickTimeThreshold", &SlotInteractionView::ClickTimeThreshold);
}

void SlotInteractionView::BindModel(const Ref<SlotModel>& slotModel) {
    _model = slotModel;
    _model->UnitAttached.Subscribe({this, &SlotInteractionView::OnUnitAttached});
    _model->UnitDetached.Subscribe({this, &SlotInteractionView::OnUnitDetached});
}

void SlotInteractionView::UnbindModel() {
    // The exchange makes a second unbind do nothing.
    if (const auto slot = std::exchange(_model, nullptr)) {
        slot->UnitAttached.Unsubscribe({this, &SlotInteractionView::OnUnitAttached});
        slot->UnitDetached.Unsubscribe({this, &SlotInteractionView::OnUnitDetached});
    }
}

void SlotInteractionView::OnPointerEnter(const Engine::PointerEvent&) {
    // The local reference keeps the slot alive through both calls, even if one of them leads to
    // `UnbindModel`.
    if (const Ref<SlotModel> slot = _model) {
        Hover->Activate(slot->ToScope(), slot);
        slot->OnPointerEnter();
    }
}

void SlotInteractionView::OnPointerExit(const Engine::PointerEvent&) {
    if (const Ref<SlotModel> slot = _model) {
        Hover->Deactivate(slot->ToScope());
        slot->OnPointerExit();
    }
}

void SlotInteractionView::OnPointerDown(const Engine::PointerEvent&) {
    _pointerDownTime = Time::Now();
}

void SlotInteractionView::OnPointerUp(const Engine::PointerEvent&) {
    // With the default threshold of 0.4, a press at 10.0 released at 10.3 is a click, and one
    // released at 10.5 is not.
    if (_model && Time::Now() - _pointerDownTime < ClickTimeThreshold)
        _model->OnClick();
}

void SlotInteractionView::OnUnitAttached(const Ref<SlotModel>& slot, const Ref<UnitModel>&, SetupSource) {
    // Units also arrive in the opponent's slots, and those must not raise this signal.
    if (slot->Side == Side::Player)
        MountedByPlayer->Activate(slot->ToScope(), slot);
}

void SlotInteractionView::OnUnitDetached(const Ref<SlotModel>& slot, SetupSource) {
    if (slot->Side == Side::Player)
        MountedByPlayer->Deactivate(slot->ToScope());
}
