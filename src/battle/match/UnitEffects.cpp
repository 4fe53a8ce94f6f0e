/*
 * Decides which slots a unit's effect reaches and shows the answer on the field. Preview asks
 * SlotMatchesUnit about one slot, then draws a line for a full match and sets a highlight for a
 * full or potential one. Nothing is remembered here: lines belong to the manager and highlight
 * modes to the slots.
 */
#include "battle/match/UnitEffects.h"

#include "battle/field/LineHighlightsManager.h"
#include "model/field/Targeting.h"

namespace UnitEffects {

namespace {

using EffectType = Data::UnitEffectAppearanceType;

// The Receive kinds swap the two ends, so their line runs from the slot to the source instead of
// outwards.
void ShowLine(EffectType type, Vec3 source, Vec3 slot) {
    LineHighlightsManager& lines = *LineHighlightsManager::Instance();
    switch (type) {
    case EffectType::ApplyPositive:
        return lines.ShowPositiveLine(source, slot);
    case EffectType::ApplyNegative:
        return lines.ShowNegativeLine(source, slot);
    case EffectType::ApplyNeutral:
        return lines.ShowNeutralLine(source, slot);
    case EffectType::ReceivePositive:
        return lines.ShowPositiveLine(slot, source);
    case EffectType::ReceiveNegative:
        return lines.ShowNegativeLine(slot, source);
    case EffectType::ReceiveNeutral:
        return lines.ShowNeutralLine(slot, source);
    }
}

// ReceivePositive and ReceiveNeutral match no branch and leave the slot's mode as it was.
void Highlight(EffectType type, SlotModel& slot) {
    if (type == EffectType::ApplyPositive)
        slot.SetHighlightMode(SlotHighlightMode::ActiveAoE);
    else if (type == EffectType::ApplyNegative || type == EffectType::ReceiveNegative)
        slot.SetHighlightMode(SlotHighlightMode::DisabledAoE);
    else if (type == EffectType::ApplyNeutral)
        slot.SetHighlightMode(SlotHighlightMode::AoE);
}

} // namespace

SlotEffectMatch SlotMatchesUnit(const SlotModel& slot, const SlotModel& source,
                                const Data::UnitEffectAppearance& effect, const UnitModel& unit) {
    using enum SlotEffectMatch;
    using Area = Data::UnitEffectAppearanceAoeType;
    if (slot.Side != source.Side || slot.UnitType() != Protocol::UnitType::BASIC)
        return NoMatch;

    // A unit with 0 Hp makes its slot neither empty nor live, so the areas that ask for an empty
    // slot and those that ask for a particular unit both pass it over.
    const bool isEmpty = !slot.Unit() || &slot == &source;
    const bool isLive = !isEmpty && slot.Hp() != 0;
    const int distance = Targeting::ManhattanRange(source.LocalPosition, slot.LocalPosition);
    // The lower bound keeps out the source itself. With a Range of 2, a slot one step away on both
    // axes has distance 2 and is in; two steps and one make 3, which is out.
    const bool inRange = distance >= 1 && distance <= effect.Range;
    // Behind means the same y and a smaller x, at any distance: effect.Range plays no part.
    const bool isBehind =
        slot.LocalPosition.y == source.LocalPosition.y && slot.LocalPosition.x < source.LocalPosition.x;
    const auto appliedIf = [](bool condition) { return condition ? Applied : NoMatch; };
    // For the areas that take any ally, a slot without a living unit is still a potential match;
    // the other areas answer only Applied or NoMatch.
    const SlotEffectMatch anyAlly = isLive ? Applied : PotentiallyApplied;

    switch (effect.AoeType) {
    case Area::AnyAllyUnitInRange:
        return inRange ? anyAlly : NoMatch;
    case Area::SameBaseAllyUnitInRange:
        return appliedIf(inRange && isLive && slot.UnitBase() == unit.Base());
    case Area::SpecificBaseUnitInRange:
        return appliedIf(inRange && isLive && slot.UnitBase() == effect.SpecificBase);
    case Area::AllyUnitBehind:
        return isBehind ? anyAlly : NoMatch;
    case Area::AllyEmptySlotBehind:
        return appliedIf(isBehind && isEmpty);
    case Area::EmptySlotInRange:
        return appliedIf(inRange && isEmpty);
    case Area::AllyNonAttackVelmorInRange:
        // isLive must be tested first, as it guarantees that there is a unit to dereference.
        return appliedIf(inRange && isLive && slot.Unit()->BaseDamageMin() == 0);
    case Area::None:
        break;
    }
    return NoMatch;
}

void Preview(SlotModel& slot, const SlotModel& source, const Data::UnitEffectAppearance& effect,
             const UnitModel& unit) {
    // An empty slot in range of an any-ally effect is therefore highlighted but gets no line.
    const SlotEffectMatch match = SlotMatchesUnit(slot, source, effect, unit);
    if (match == SlotEffectMatch::Applied)
        ShowLine(effect.EffectType, source.WorldSpaceGroundPosition(), slot.WorldSpaceGroundPosition());
    if (match != SlotEffectMatch::NoMatch)
        Highlight(effect.EffectType, slot);
}

void ClearLines() {
    LineHighlightsManager::Instance()->ClearLines();
}

} // namespace UnitEffects
