#pragma once

#include "model/field/SlotModel.h"
#include "model/units/UnitAppearanceData.h"

/// What a unit's passive effects would do to the slots around it.
namespace UnitEffects {

/// `PotentiallyApplied`: the effect would reach a living unit that stood there.
NAMED_ENUM(SlotEffectMatch, NoMatch, PotentiallyApplied, Applied);

/// For `unit` standing in `source`, which counts as empty itself.
SlotEffectMatch SlotMatchesUnit(const SlotModel& slot, const SlotModel& source,
                                const Data::UnitEffectAppearance& effect, const UnitModel& unit);

/// Highlights the slot if the effect reaches it, and draws a line if a unit there is affected.
void Preview(SlotModel& slot, const SlotModel& source, const Data::UnitEffectAppearance& effect, const UnitModel& unit);

void ClearLines();

} // namespace UnitEffects
