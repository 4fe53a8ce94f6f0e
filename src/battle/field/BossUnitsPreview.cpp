/*
 * Shows the boss that a board receiver carries as a row of pooled units. Activation in this scope
 * runs `Setup`, which walks the boss's unit ids and lets `Stand` borrow an object for each;
 * deactivation runs `Clear`, which gives them back. `_activeInstances` links the two: it records
 * what to return, and its count is the index of the next free anchor.
 */
#include "battle/field/BossUnitsPreview.h"

#include "model/units/UnitCollectionData.h"

void BossUnitsPreview::Describe(TypeBuilder<BossUnitsPreview>& type) {
    type.Field("Boss", &BossUnitsPreview::Boss).Required();
    type.Field("Units", &BossUnitsPreview::Units).Required();
    type.Field("BossUnitsRoot", &BossUnitsPreview::BossUnitsRoot);
}

void BossUnitsPreview::OnEnable() {
    Boss->Subscribe(GetScope(), {this, &BossUnitsPreview::Setup}, {this, &BossUnitsPreview::Clear});
}

void BossUnitsPreview::OnDisable() {
    if (Boss)
        Boss->Unsubscribe(GetScope(), {this, &BossUnitsPreview::Setup}, {this, &BossUnitsPreview::Clear});
}

void BossUnitsPreview::Setup(const Ref<Data::BossData>& boss) {
    Clear();
    for (const Protocol::UnitMetaId id : boss->IterateHardUnits()) {
        // Only units that got an object use up an anchor. With 3 anchors and 5 ids of which the
        // second is unknown, ids 1, 3 and 4 take anchors 0, 1 and 2, and the fifth ends the loop.
        if (_activeInstances.Count() == BossUnitsRoot.Count())
            return;
        if (const Ref<UnitModel> unit = Units->TryGetById(id))
            Stand(unit->DefaultAppearance());
        else
            Log::Warning("[{0}] Unexpected unit {1}", Type().Name, id);
    }
}

void BossUnitsPreview::Stand(const Handle<Data::UnitAppearanceData>& appearance) {
    const Handle<GameObject> object = Units->GetUnitGameObjectFromPool(appearance);
    if (!object)
        return;
    // A pooled object still has the pose in which it last fought.
    Transform& pose = object->GetTransform();
    pose.SetParent(BossUnitsRoot[_activeInstances.Count()], false);
    pose.SetLocalPosition(Vec3(0));
    pose.SetLocalRotation(Math::NoRotation);
    // The appearance is kept because the pool needs it again when the object is returned.
    _activeInstances.push_back({appearance, object});
}

void BossUnitsPreview::Clear() {
    // The list is emptied first, so the next `Setup` starts again at anchor 0.
    for (const auto& [appearance, object] : std::exchange(_activeInstances, {})) {
        if (object) {
            object->GetTransform().SetParent(nullptr, false);
            Units->ReturnObjectToPool(appearance, object);
        }
    }
}
