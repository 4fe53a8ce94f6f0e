#pragma once

#include "model/units/UnitCollectionData.h"

/// The scene object that a preview has borrowed from the unit catalogue's pool, if any.
class BorrowedUnit {
public:
    /// Gives back the one before. Empty when the appearance has no template.
    Handle<GameObject> Take(const Handle<Data::UnitCollectionData>& units, const UnitModel& unit);
    void GiveBack();

    /// Has the object react to a tap, if it can.
    void Interact() const;

    const Handle<Data::UnitAppearanceData>& Appearance() const { return _appearance; }

private:
    Handle<Data::UnitCollectionData> _lender;
    Handle<Data::UnitAppearanceData> _appearance;
    Handle<GameObject> _object;
};
