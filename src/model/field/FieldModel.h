#pragma once

#include "model/field/SlotModel.h"

class GameObject;

namespace Data {
class FieldData;
}

/// Maps a field's own grid onto the battle grid that both fields share. The opponent's field is turned half a circle
/// and lies in the columns after the player's.
struct FieldTransform {
    static FieldTransform ForField(int minX, int minY, int maxX, int maxY, bool isOpponent);
    static FieldTransform ForField(const Data::FieldData& field, bool isOpponent);

    Vec2Int ToWorldSpace(Vec2Int local) const { return Mirror ? Offset - local : Offset + local; }
    Vec2Int ToLocalSpace(Vec2Int world) const { return Mirror ? Offset - world : world - Offset; }

    Vec2Int Offset{0};
    bool Mirror = false;
};

/// One side's field in a match. It owns its slots, and `Dispose` ends them.
class FieldModel final : public Trackable, public RefFromThis<FieldModel> {
public:
    using Slots = OrderedMap<Protocol::SlotMetaId, Ref<SlotModel>>;

    FieldModel(Ref<Protocol::FieldMeta> meta, Handle<Data::FieldData> fieldData, FieldTransform fieldTransform,
               int playerIndex, ::Side side, Slots slots);

    Protocol::FieldMetaId Id() const { return _meta->id; }
    Handle<GameObject> Prefab() const;

    /// Empty when the field has no such slot.
    Ref<SlotModel> GetSlot(Protocol::SlotMetaId id) const;

    /// In the order of the field's meta.
    template <class Action>
    void ForEach(Action action) const {
        for (int i = 0; i < _slots.Count(); ++i)
            action(Ref(_slots.begin()[i].second));
    }

    template <class Predicate>
    Ref<SlotModel> FirstOrDefault(Predicate matches) const {
        for (const auto& [id, slot] : _slots)
            if (matches(slot))
                return slot;
        return nullptr;
    }

    /// Slots that the list does not mention stay as they are.
    void SetSlotStates(const List<Ref<Protocol::SlotState>>& slotStates, SetupSource setupSource);
    void OnMatchPhaseChanged(MatchPhase matchPhase);
    float CalcMaxHp() const;

    void SetCenter(Vec3 point) { _worldSpaceCenter = point; }
    Vec3 WorldSpaceCenterPosition() const { return _worldSpaceCenter; }

    /// The units that this detaches raise no `UnitsChanged`.
    void Dispose();

    /// The server's index of the owner: 1 or 2.
    const int PlayerIndex;
    const ::Side Side;
    const FieldTransform Transform;

    Event<Ref<FieldModel>> UnitsChanged;
    Event<Ref<SlotModel>> SlotWithUnitClicked;

private:
    void OnUnitAttached(const Ref<SlotModel>&, const Ref<UnitModel>&, SetupSource) { UnitsChanged.Raise(SelfRef()); }
    void OnUnitDetached(const Ref<SlotModel>&, SetupSource) { UnitsChanged.Raise(SelfRef()); }
    void OnSlotClicked(const Ref<SlotModel>& slot);

    Ref<Protocol::FieldMeta> _meta;
    Handle<Data::FieldData> _data;
    Slots _slots;
    Vec3 _worldSpaceCenter{0};
};
