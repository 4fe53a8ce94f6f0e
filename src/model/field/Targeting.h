#pragma once

#include "model/field/BattleTypes.h"
#include "protocol/enums/Units.h"

/// Which slots a spell may be cast on, and which it would reach.
namespace Targeting {

/// `Selected` is the chosen target, or a slot in the chosen area.
NAMED_ENUM(TargetingMatchType, Denied, Selectable, Selected);

/// `selectedTargetSlot` is empty while no target is chosen. The player's living leader takes any spell: that feeds it.
TargetingMatchType SlotTargetingMatchType(const Ref<SlotModel>& subjectSlot, Side casterSide,
                                          Protocol::SpellTargetType targetType,
                                          const Ref<SlotModel>& selectedTargetSlot);

/// The block whose lowest corner is the selected slot.
bool InRange2X2(Vec2Int subject, Vec2Int selected);
bool InRange3X3(Vec2Int subject, Vec2Int selected);
bool InVerticalRange3(Vec2Int subject, Vec2Int selected);
bool InHorizontalRange3(Vec2Int subject, Vec2Int selected);

/// Despite the name, a diagonal step counts as one.
int ManhattanRange(Vec2Int a, Vec2Int b);

} // namespace Targeting
