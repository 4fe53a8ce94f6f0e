/*
 * Keeps at most one pooled object on loan, together with the collection and appearance needed to
 * return it. Take gives back the previous object before it borrows another.
 */
#include "meta/collection/BorrowedUnit.h"

#include "battle/units/UnitTypes.h"
#include "engine/scene/GameObject.h"

Handle<GameObject> BorrowedUnit::Take(const Handle<Data::UnitCollectionData>& units, const UnitModel& unit) {
    GiveBack();
    _lender = units;
    _appearance = unit.DefaultAppearance();
    _object = units->GetUnitGameObjectFromPool(_appearance);
    return _object;
}

void BorrowedUnit::GiveBack() {
    // Empties this object first, so a repeated call finds nothing to return.
    const BorrowedUnit last = std::exchange(*this, {});
    if (!last._object || !last._lender)
        return;
    // Detached first, so the pooled object does not stay under the preview's parent.
    last._object->GetTransform().SetParent(nullptr, false);
    last._lender->ReturnObjectToPool(last._appearance, last._object);
}

void BorrowedUnit::Interact() const {
    if (!_object)
        return;
    if (const Handle<IUnitInteractable> interactable = _object->GetComponent<IUnitInteractable>())
        interactable->Interact();
}
