/*
 * Carries out the player's orders and the cheats. Orders of the build phase edit the line-up, have
 * Muster rebuild the fighters from it and send the field back; orders of the battle act on the
 * running battle and send its events at once. Pausing and surrendering only set state that Advance
 * reads.
 */
#include "protocol/messages/Match.h"
#include "standin/server/match/Match.h"

namespace Standin {

using namespace Protocol;

void Match::PlaceCard(UnitBase base, std::optional<SlotMetaId> slot) {
    const List<const Unit*>& cards = SideOf(_playerIndex).Cards;
    const auto card = std::ranges::find(cards, base, [](const Unit* unit) { return unit->Kind.base; });
    const bool isPlaced = _phase == MatchPhase::Build && card != cards.end() && TryPlace(**card, slot);
    // Reported only for a named slot where the player has no fighter, and in other phases than
    // Build too. The fighters are still those from before this order.
    if (!isPlaced && slot && !_fighters.contains({_playerIndex, *slot}))
        _peer.Send(S2CGameInvalidPlacement{.slot = *slot});
    if (_phase == MatchPhase::Build) {
        Muster();
        // A refused placement sends the field as well, but not marked as the player's doing.
        SendOwnField(isPlaced);
    }
}

bool Match::TryPlace(const Unit& card, std::optional<SlotMetaId> slot) {
    Lineup& lineup = SideOf(_playerIndex).Lineup;
    const bool isLeader = card.Kind.type == UnitType::LEADER;
    if (isLeader ? !Round().can_place_leader : CountOf(lineup, UnitType::BASIC) >= Round().max_basic_units_on_field)
        return false;
    // A line-up holds no two units of the same base, whatever their slots.
    if (std::ranges::any_of(lineup, [&](const auto& entry) { return entry.second->Kind.base == card.Kind.base; }))
        return false;
    // A leader replaces the one before.
    const List<SlotMetaId> free = _grid.FreeSlotsFor(card.Kind, isLeader ? Lineup() : lineup);
    // For a leader the list was made with an empty line-up, so the slot of the present leader
    // counts as free and is overwritten below. Passing this check also means that the list is not
    // empty, which free.front() needs even when a slot is given.
    if (slot ? !free.Contains(*slot) : free.empty())
        return false;
    lineup[slot.value_or(free.front())] = &card;
    return true;
}

void Match::RemoveCard(SlotMetaId slot) {
    if (_phase != MatchPhase::Build)
        return;
    // Leaders cannot be removed this way. Has must be asked first, as looking up an unknown slot
    // throws.
    if (_grid.Has(slot) && _grid[slot].unit_type == UnitType::BASIC)
        SideOf(_playerIndex).Lineup.erase(slot);
    Muster();
    SendOwnField(true);
}

void Match::MoveUnit(SlotMetaId from, SlotMetaId to) {
    if (_phase != MatchPhase::Build)
        return;
    Lineup& lineup = SideOf(_playerIndex).Lineup;
    if (lineup.contains(from) && _grid.Has(to) && _grid[from].unit_type == _grid[to].unit_type) {
        // Moving to an empty slot first creates a null entry there, which the swap brings to the
        // old slot. It must be erased, or Muster would dereference it.
        std::swap(lineup[from], lineup[to]);
        if (!lineup[from])
            lineup.erase(from);
    }
    Muster();
    SendOwnField(true);
}

void Match::Ready() {
    if (_phase == MatchPhase::Build)
        StartBattle();
}

void Match::Cast(SlotMetaId slot, const Ref<UnitActivationTarget>& target) {
    const Place caster{_playerIndex, slot};
    // The phase is checked first because there is no battle to ask during the build phase.
    if (_phase != MatchPhase::Battle || !_battle->CanCast(caster))
        return;
    const std::optional<Place> aim = target ? Place{target->player_index, target->slot} : _battle->BestTarget(caster);
    if (aim)
        _battle->Cast(caster, *aim);
    SendEvents();
}

void Match::Feed(SlotMetaId slot, SlotMetaId leader) {
    if (_phase != MatchPhase::Battle)
        return;
    _battle->Feed({_playerIndex, slot}, {_playerIndex, leader});
    SendEvents();
}

void Match::Pause(bool paused) {
    if (!_mode->pause_allowed || paused == _isPaused)
        return;
    _isPaused = paused;
    Resync();
}

// Sends _clock rather than _time, as it includes the part of a step that has not been played yet.
// A scale of 0 tells the client that the clock stands still.
void Match::Resync() {
    _peer.Send(
        S2CGameTimeScaleChanged{.time = static_cast<float>(_clock), .time_scale = _isPaused ? 0 : _mode->time_scale});
}

void Match::Surrender() {
    if (!_mode->players_can_surrender || _phase == MatchPhase::Over)
        return;
    _result.Outcome = PlayerOutcome::SURRENDER;
    _phase = MatchPhase::Over;
}

void Match::SetUnit(Place place, UnitMetaId id) {
    const Unit* unit = _content.FindUnit(id);
    if (!unit || (place.Player != 1 && place.Player != 2) || !_grid.Has(place.Slot))
        return;
    SideOf(place.Player).Lineup[place.Slot] = unit;
    // Replaces this one fighter instead of mustering, so that the others keep their state in the
    // middle of a battle.
    _fighters.insert_or_assign(place, Fighter(*unit, place));
    SendFields();
}

void Match::ClearUnits() {
    for (Side& side : _sides)
        side.Lineup.clear();
    _fighters.clear();
    SendFields();
}

// The skill stays set, so the bot also prepares later rounds and casts in battles. Only a build
// phase already under way needs preparing here.
void Match::PlayForPlayer(BotSkill skill) {
    SideOf(_playerIndex).Skill = skill;
    if (_phase != MatchPhase::Build)
        return;
    Prepare(SideOf(_playerIndex));
    Muster();
    SendOwnField(false);
}

} // namespace Standin
