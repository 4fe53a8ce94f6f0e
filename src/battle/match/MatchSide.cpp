/*
 * Applies field states from the server to one side's model. A state for the same layout and player
 * updates the slots in place; otherwise a new model is built, filled, and swapped in for the old
 * one.
 */
#include "battle/match/MatchSide.h"

#include "model/catalogues/Fields.h"
#include "model/units/UnitCollectionData.h"

void MatchSide::UpdateField(const Protocol::FieldState& state, SetupSource source, Data::FieldCollectionData& fields,
                            const Handle<Data::UnitCollectionData>& units) {
    if (const Ref<FieldModel> field = _field; field && field->Id() == state.id && field->PlayerIndex == PlayerIndex) {
        field->SetSlotStates(*state.slots, source);
        return;
    }
    const Ref<FieldModel> field = CreateField(fields.GetById(state.id), units);
    field->SetSlotStates(*state.slots, source);
    // Comes after the new field is filled, so an exception above leaves the old field in place and
    // published.
    if (_field)
        DropField();
    _field = field;
    _fieldOutput.ActivateGlobal(field);
}

void MatchSide::DropField() {
    // The member is emptied before Dispose, so code that runs during it already sees no field.
    // Calling this without a field is allowed.
    if (const Ref<FieldModel> field = std::exchange(_field, nullptr))
        field->Dispose();
    _fieldOutput.DeactivateGlobal();
}

Ref<FieldModel> MatchSide::CreateField(const Handle<Data::FieldData>& data,
                                       const Handle<Data::UnitCollectionData>& units) const {
    if (!data->Meta)
        throw InvalidOperationError("FieldData.Meta is null");
    if (!data->Slots())
        throw InvalidOperationError("FieldData.Slots is null");

    FieldModel::Slots slots;
    for (const Ref<Protocol::SlotMeta>& meta : *data->Slots())
        slots.Add(meta->id, MakeRef<SlotModel>(_side, meta, PlayerIndex, Cosmetics, units));
    const FieldTransform transform = FieldTransform::ForField(*data, _side == Side::Opponent);
    return MakeRef<FieldModel>(data->Meta, data, transform, PlayerIndex, _side, std::move(slots));
}
