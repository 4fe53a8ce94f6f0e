#pragma once

#include "engine/Core.h"
#include "model/field/BattleTypes.h"
#include "protocol/enums/Fields.h"

/// Says which slot its object shows, and hands that slot to the views on the object.
class SlotBinder final : public Component {
public:
    static void Describe(TypeBuilder<SlotBinder>& type) { type.Field("SlotId", &SlotBinder::SlotId); }

    void Setup(const Ref<SlotModel>& slot);
    void UnbindIfBound();

    Protocol::SlotMetaId SlotId{};

private:
    void OnDisable() override { UnbindIfBound(); }

    Ref<SlotModel> _model;
};

/// The root of a field's template. A slot object for which the model has no slot stays unbound.
class Field final : public Component, public IFieldView {
public:
    static void Describe(TypeBuilder<Field>& type) { type.Field("Center", &Field::Center).Required(); }

    void BindModel(const Ref<FieldModel>& fieldModel) override;
    void UnbindModel() override;

    Vec3 GetWorldSpaceCenter() const { return Center->Position(); }

    Handle<Transform> Center;
};

/// The place where one side's field is built, from the template that its model names.
class FieldArea final : public Component, public IFieldView {
public:
    void BindModel(const Ref<FieldModel>& field) override;
    void UnbindModel() override;

private:
    Handle<GameObject> _fieldInstance;
};
