/*
 * Turns slot events of the two fields into casts and highlights. The ports supply the fields, the
 * battle state and the dragged unit; Follow then subscribes the handlers to the slots. Two
 * references steer the rest: _draggedUnit and _spellTargetingSourceSlot, from which Mode derives
 * what the pointer currently means. A slot of the player's field that starts targeting becomes the
 * source, and the next click either casts from it or cancels it. Highlights are written to the
 * slots of both fields, so whoever ends a drag or an aim has to reset them.
 */
#include "battle/match/FieldAoEHighlighterNode.h"

#include "battle/match/UnitEffects.h"
#include "model/field/Targeting.h"

namespace Nodes {

using Protocol::ActivationSource;
using Targeting::TargetingMatchType;

void FieldAoEHighlighterNode::Describe(TypeBuilder<FieldAoEHighlighterNode>& type) {
    type.Port("PlayerField", PlayerFieldPort);
    type.Port("OpponentField", OpponentFieldPort);
    type.Port("Battle", BattlePort);
    type.Port("DraggedUnit", DraggedUnitPort);
}

void FieldAoEHighlighterNode::Initialize() {
    _spellTargetingSourceSlot = nullptr;
    _playerFieldModel.Follow(nullptr);
    _opponentFieldModel.Follow(nullptr);
    _draggedUnit = nullptr;
}

void FieldAoEHighlighterNode::OnPortActivated(const Board::Scope&, int port, const Value& arg) {
    switch (port) {
    case PlayerFieldPort:
        return Follow(_playerFieldModel, arg.Get<Ref<FieldModel>>());
    case OpponentFieldPort:
        return Follow(_opponentFieldModel, arg.Get<Ref<FieldModel>>());
    case BattlePort:
        _battleIsActive = true;
        return;
    case DraggedUnitPort:
        return OnPlayerUnitDragStart(arg.Get<Ref<UnitModel>>());
    }
}

void FieldAoEHighlighterNode::OnPortDeactivated(const Board::Scope&, int port) {
    switch (port) {
    case PlayerFieldPort:
        return StopFollowing(_playerFieldModel);
    case OpponentFieldPort:
        return StopFollowing(_opponentFieldModel);
    case BattlePort:
        _battleIsActive = false;
        // Without a battle, clicks are ignored, so an aim left over could not be finished by a
        // tap.
        return StopSpellTargeting();
    case DraggedUnitPort:
        return OnPlayerUnitDragEnd();
    }
}

// Derived on each call and not stored, so it can't disagree with the two references. A dragged
// unit takes precedence over an aim.
FieldAoEHighlighterNode::HighlightMode FieldAoEHighlighterNode::Mode() const {
    if (_draggedUnit)
        return HighlightMode::UnitPlacement;
    return IsSpellTargetingActive() ? HighlightMode::SpellTargeting : HighlightMode::BasicUnitHovers;
}

void FieldAoEHighlighterNode::OnPlayerUnitDragStart(const Ref<UnitModel>& unit) {
    // _draggedUnit stays empty for a refused drag, which also makes the drag-over handlers below
    // ignore it.
    if (IsSpellTargetingActive())
        return;
    ShowPlacement(*unit);
    _draggedUnit = unit;
}

void FieldAoEHighlighterNode::OnPlayerUnitDragEnd() {
    _draggedUnit = nullptr;
    // While a spell is aimed the highlights show its reach, and have to survive the end of the
    // drag.
    if (!IsSpellTargetingActive())
        ResetHighlights();
}

void FieldAoEHighlighterNode::StopSpellTargeting() {
    // The aim is cleared before the reset, and a second call finds nothing and leaves the
    // highlights alone. That matters because both the end of the battle and a slot's
    // SpellTargetingEnded lead here.
    if (std::exchange(_spellTargetingSourceSlot, nullptr))
        ResetHighlights();
}

void FieldAoEHighlighterNode::Follow(FollowedField& followed, const Ref<FieldModel>& field) {
    using Self = FieldAoEHighlighterNode;
    // Must precede the subscriptions: it replaces the object that they are tied to, so those made
    // earlier would lapse.
    followed.Follow(field);
    // Only slots of the player's field can become the source of an aim. The other events are
    // wanted from both fields, since a spell may be aimed at either.
    if (field->Side == Side::Player) {
        followed.OnSlots(&SlotModel::SpellTargetingStarted, this, &Self::OnSpellTargetingStarted);
        followed.OnSlots(&SlotModel::SpellTargetingEnded, this, &Self::OnSpellTargetingEnded);
    }
    followed.OnSlots(&SlotModel::PointerEnter, this, &Self::OnPointerEnter);
    followed.OnSlots(&SlotModel::PointerExit, this, &Self::OnPointerExit);
    followed.OnSlots(&SlotModel::DraggedSpellOverEnter, this, &Self::ShowSpellArea);
    followed.OnSlots(&SlotModel::DraggedSpellOverExit, this, &Self::OnSpellDragOverExit);
    followed.OnSlots(&SlotModel::DragUnitOverEnter, this, &Self::OnUnitDragOverEnter);
    followed.OnSlots(&SlotModel::DragUnitOverExit, this, &Self::OnUnitDragOverExit);
    followed.OnSlots(&SlotModel::Clicked, this, &Self::OnSlotClicked);
    followed.OnSlots(&SlotModel::FeedLeaderClicked, this, &Self::OnFeedLeaderClicked);
}

void FieldAoEHighlighterNode::StopFollowing(FollowedField& followed) {
    // A slot that goes away under the pointer reports no exit.
    if (followed.Get())
        UnitEffects::ClearLines();
    followed.Follow(nullptr);
}

void FieldAoEHighlighterNode::OnSlotClicked(const Ref<SlotModel>& slot) {
    if (!_battleIsActive)
        return;
    if (IsSpellTargetingActive())
        CastAimedSpellAt(slot);
    else
        CastFrom(slot);
}

void FieldAoEHighlighterNode::CastFrom(const Ref<SlotModel>& slot) {
    // A cast names only a slot id, which the server would take for the player's own.
    if (slot->Side != Side::Player || !slot->CanCastSpell())
        slot->DoSpellInvalidCast();
    else if (slot->Unit()->SpellTargetType() == Protocol::SpellTargetType::NO_TARGET)
        slot->CastSpellNonTarget(ActivationSource::SLOT);
    else
        slot->CastSpellAutoTarget(ActivationSource::SLOT);
}

void FieldAoEHighlighterNode::CastAimedSpellAt(const Ref<SlotModel>& target) {
    // A reference of its own, because OnSpellTargetingEnded empties the member if the slot reports
    // the end of targeting during the calls below.
    const Ref<SlotModel> source = _spellTargetingSourceSlot;
    // The target is passed both as the slot to judge and as the chosen one, which asks whether it
    // may be picked itself. The source may have lost its unit since the aim began, and then the
    // attempt counts as invalid.
    if (source->Unit() && Targeting::SlotTargetingMatchType(target, Side::Player, source->Unit()->SpellTargetType(),
                                                            target) != TargetingMatchType::Denied) {
        source->EndTargetingAndCastTargetedSpellOrFeedLeader(target, ActivationSource::SLOT);
    } else {
        source->DoSpellInvalidCast();
        source->CancelSpellTargeting();
    }
    _spellTargetingSourceSlot = nullptr;
}

void FieldAoEHighlighterNode::OnFeedLeaderClicked(const Ref<SlotModel>& slot) {
    if (!_battleIsActive)
        return;
    // The aim is dropped even if the clicked slot turns out below to be unable to cast.
    if (const Ref<SlotModel> aiming = _spellTargetingSourceSlot)
        aiming->CancelSpellTargeting();
    _spellTargetingSourceSlot = nullptr;

    if (!slot->CanCastSpell() || !_playerFieldModel.Get())
        return;
    const auto isLeader = [](const Ref<SlotModel>& each) { return each->UnitType() == Protocol::UnitType::LEADER; };
    // Takes the first slot of type LEADER. If the field has none, the click has no further effect.
    if (const Ref<SlotModel> leader = _playerFieldModel.Get()->FirstOrDefault(isLeader))
        slot->FeedLeader(leader, ActivationSource::SLOT);
}

void FieldAoEHighlighterNode::OnSpellTargetingStarted(const Ref<SlotModel>& slot) {
    // Cancelling comes before the new slot is stored. An end reported by the old slot goes to
    // StopSpellTargeting, which would otherwise wipe the new aim. A slot that starts again while
    // it is the source is not cancelled.
    if (const Ref<SlotModel> aiming = _spellTargetingSourceSlot; aiming && aiming != slot)
        aiming->CancelSpellTargeting();
    _spellTargetingSourceSlot = slot;
    ShowSpellArea(slot);
}

void FieldAoEHighlighterNode::OnPointerEnter(const Ref<SlotModel>& slot) {
    // During a unit drag neither branch applies, as OnUnitDragOverEnter does the drawing. A unit
    // with no health left shows no effects.
    if (Mode() == HighlightMode::SpellTargeting)
        ShowSpellArea(slot);
    else if (Mode() == HighlightMode::BasicUnitHovers && slot->Unit() && slot->Hp() > 0)
        ShowEffects(*slot->Unit(), *slot);
}

void FieldAoEHighlighterNode::OnPointerExit(const Ref<SlotModel>&) {
    // The area last shown stays until the pointer enters another slot or the aim ends.
    if (Mode() == HighlightMode::SpellTargeting)
        return;
    ResetHighlights();
    UnitEffects::ClearLines();
}

void FieldAoEHighlighterNode::OnUnitDragOverEnter(const Ref<SlotModel>& slot, const Ref<UnitModel>& unit) {
    if (!_draggedUnit)
        return;
    // Placement writes the mode of each slot, so it has to run before the effects, or it would
    // overwrite any mode that the preview sets.
    ShowPlacement(*unit);
    ShowEffects(*unit, *slot);
}

void FieldAoEHighlighterNode::OnUnitDragOverExit(const Ref<SlotModel>&) {
    if (!_draggedUnit)
        return;
    ResetHighlights();
    UnitEffects::ClearLines();
}

// An empty `chosen` is valid: OnSpellDragOverExit passes it to show the reach with no slot picked.
// Sides are judged from the source slot, not from the slot under the pointer.
void FieldAoEHighlighterNode::ShowSpellArea(const Ref<SlotModel>& chosen) {
    const Ref<SlotModel> source = _spellTargetingSourceSlot;
    if (!source || !source->Unit())
        return;
    const Protocol::SpellTargetType type = source->Unit()->SpellTargetType();
    ForEachSlot([&](const Ref<SlotModel>& slot) {
        switch (Targeting::SlotTargetingMatchType(slot, source->Side, type, chosen)) {
        case TargetingMatchType::Denied:
            return slot->SetHighlightMode(SlotHighlightMode::Disabled);
        case TargetingMatchType::Selectable:
            return slot->SetHighlightMode(SlotHighlightMode::Active);
        case TargetingMatchType::Selected:
            return slot->SetHighlightMode(SlotHighlightMode::ActiveAoE);
        }
    });
}

// Marks by exclusion: slots that fit keep the plain look and the others are disabled. For a
// dragged LEADER, the player's LEADER slots stay plain, while the player's other slots and the
// opponent's whole field are disabled.
void FieldAoEHighlighterNode::ShowPlacement(const UnitModel& unit) {
    ForEachSlot([&](const Ref<SlotModel>& slot) {
        const bool fits = slot->Side == Side::Player && slot->UnitType() == unit.Type();
        slot->SetHighlightMode(fits ? SlotHighlightMode::None : SlotHighlightMode::Disabled);
    });
}

// Previews each effect against each slot of both fields: 2 effects and 12 slots make 24 calls.
void FieldAoEHighlighterNode::ShowEffects(const UnitModel& unit, const SlotModel& source) {
    for (const ::Data::UnitEffectAppearance& effect : unit.DefaultAppearance()->EffectAppearances)
        ForEachSlot([&](const Ref<SlotModel>& slot) { UnitEffects::Preview(*slot, source, effect, unit); });
}

void FieldAoEHighlighterNode::ResetHighlights() {
    ForEachSlot([](const Ref<SlotModel>& slot) { slot->SetHighlightMode(SlotHighlightMode::None); });
}

} // namespace Nodes
