/*
 * Places a side's field on the shared battle grid and runs its slots during a match. The
 * constructor subscribes to the slots' events and passes them on as events of the field; server
 * states and phase changes go the other way, down to the slots. Dispose undoes the subscriptions,
 * so a new one has to be added in both places.
 */
#include "model/field/FieldModel.h"

#include "model/catalogues/Fields.h"

// Moves the player's lowest corner to 0, 0. With x from 1 to 3, the player's offset is -1 and its
// columns are 0 to 2; the opponent's is 2 * 3 - 1 + 1 = 6, so its columns 3 to 1 become 3 to 5.
// Rows are turned by maxY - y, which also starts at 0.
FieldTransform FieldTransform::ForField(int minX, int minY, int maxX, int maxY, bool isOpponent) {
    return isOpponent ? FieldTransform{{2 * maxX - minX + 1, maxY}, true} : FieldTransform{{-minX, -minY}, false};
}

FieldTransform FieldTransform::ForField(const Data::FieldData& field, bool isOpponent) {
    // Both bounds start at the opposite extreme, so the first slot replaces them. The field needs
    // its meta by now, since Slots is empty without it.
    Vec2Int min(MaxGridPosition), max(-MaxGridPosition);
    for (const auto& slot : *field.Slots()) {
        min = glm::min(min, GridPositionOf(*slot));
        max = glm::max(max, GridPositionOf(*slot));
    }
    return ForField(min.x, min.y, max.x, max.y, isOpponent);
}

FieldModel::FieldModel(Ref<Protocol::FieldMeta> meta, Handle<Data::FieldData> fieldData, FieldTransform fieldTransform,
                       int playerIndex, ::Side side, Slots slots)
    : PlayerIndex(playerIndex), Side(side), Transform(fieldTransform), _meta(std::move(meta)), _data(fieldData),
      _slots(std::move(slots)) {
    ForEach([this](const Ref<SlotModel>& slot) {
        slot->UnitAttached.Subscribe({this, &FieldModel::OnUnitAttached});
        slot->UnitDetached.Subscribe({this, &FieldModel::OnUnitDetached});
        slot->Clicked.Subscribe({this, &FieldModel::OnSlotClicked});
    });
}

Handle<GameObject> FieldModel::Prefab() const {
    return _data->Prefab;
}

Ref<SlotModel> FieldModel::GetSlot(Protocol::SlotMetaId id) const {
    const Ref<SlotModel>* slot = _slots.Find(id);
    return slot ? *slot : nullptr;
}

void FieldModel::SetSlotStates(const List<Ref<Protocol::SlotState>>& slotStates, SetupSource setupSource) {
    for (const auto& state : slotStates) {
        // An unknown slot id is logged and skipped, and the remaining states are still applied.
        if (const Ref<SlotModel> slot = GetSlot(state->id))
            slot->SetState(state->unit, setupSource);
        else
            Log::Info("No slot with id {0}", state->id);
    }
}

void FieldModel::OnMatchPhaseChanged(MatchPhase matchPhase) {
    ForEach([&](const Ref<SlotModel>& slot) { slot->OnMatchPhaseChanged(matchPhase); });
}

float FieldModel::CalcMaxHp() const {
    float sum = 0;
    ForEach([&](const Ref<SlotModel>& slot) { sum += slot->MaxHp(); });
    return sum;
}

// Unsubscribes before disposing of each slot, so that the units detached by it do not reach
// OnUnitDetached. Afterwards the field has no slots: GetSlot finds nothing and CalcMaxHp gives 0.
void FieldModel::Dispose() {
    ForEach([this](const Ref<SlotModel>& slot) {
        slot->UnitAttached.Unsubscribe({this, &FieldModel::OnUnitAttached});
        slot->UnitDetached.Unsubscribe({this, &FieldModel::OnUnitDetached});
        slot->Clicked.Unsubscribe({this, &FieldModel::OnSlotClicked});
        slot->Dispose();
    });
    _slots.clear();
}

// Clicks on a slot without a unit end here.
void FieldModel::OnSlotClicked(const Ref<SlotModel>& slot) {
    if (slot->Unit())
        SlotWithUnitClicked.Raise(slot);
}
