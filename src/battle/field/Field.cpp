/*
 * Builds a side's field from its template and joins the slots in it to the model. `FieldArea`
 * instantiates the template, `Field` looks up a slot for each `SlotBinder` below it, and the
 * binder passes that slot to the views on its own object. Unbinding runs down the same path before
 * the instance is destroyed.
 */
#include "battle/field/Field.h"

#include "engine/scene/Scene.h"
#include "model/field/FieldModel.h"

// `slot` must not be null: `_model` doubles as the mark that the views are bound, and with null
// they would never be told to unbind.
void SlotBinder::Setup(const Ref<SlotModel>& slot) {
    UnbindIfBound();
    for (const auto& view : GetComponents<ISlotView>())
        view->BindModel(slot);
    _model = slot;
}

void SlotBinder::UnbindIfBound() {
    // Both `Field::UnbindModel` and the binder's `OnDisable` come here. Whichever is second finds
    // null and does nothing.
    if (std::exchange(_model, nullptr))
        for (const auto& view : GetComponents<ISlotView>())
            view->UnbindModel();
}

void Field::BindModel(const Ref<FieldModel>& fieldModel) {
    for (const auto& binder : GetComponentsInChildren<SlotBinder>())
        if (const Ref<SlotModel> slot = fieldModel->GetSlot(binder->SlotId))
            binder->Setup(slot);
}

void Field::UnbindModel() {
    for (const auto& binder : GetComponentsInChildren<SlotBinder>())
        binder->UnbindIfBound();
}

void FieldArea::BindModel(const Ref<FieldModel>& field) {
    // Binding again replaces the old field, so two instances never stand in one area.
    UnbindModel();
    Log::Info("[FieldArea:{0}] Constructing field {1}", Name(), field->Id());
    Transform& area = GetTransform();
    _fieldInstance = Instantiate(field->Prefab(), area, Pose{area.Position(), area.Rotation()});

    if (const auto view = _fieldInstance->GetComponent<Field>()) {
        view->BindModel(field);
        field->SetCenter(view->GetWorldSpaceCenter());
    } else {
        Log::Warning("[FieldArea:{0}] The field's template has no field component", Name());
        // Without a `Field` no slot gets bound, but the model still receives a centre: the root's
        // position.
        field->SetCenter(_fieldInstance->GetTransform().Position());
    }
}

void FieldArea::UnbindModel() {
    const Handle<GameObject> instance = std::exchange(_fieldInstance, nullptr);
    if (!instance)
        return;
    if (const auto view = instance->GetComponent<Field>())
        view->UnbindModel();
    Log::Info("[FieldArea:{0}] Destroying field", Name());
    Destroy(instance);
}
