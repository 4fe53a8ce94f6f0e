#pragma once

#include "board/ScopedController.h"
#include "model/TypedNodes.h"

/// Binds the field views of its scene object to the field that a receiver holds.
class FieldController final : public Board::ReceiverController<Nodes::FieldReceiverNode> {
    void Awake() override { _viewFields = GetComponents<IFieldView>(); }

    void OnSet(const Ref<FieldModel>& field) override {
        for (const Handle<IFieldView>& view : _viewFields)
            view->BindModel(field);
    }

    void OnReset() override {
        for (const Handle<IFieldView>& view : _viewFields)
            view->UnbindModel();
    }

    List<Handle<IFieldView>> _viewFields;
};
