/*
 * Decides who may cast, where a spell may go, and what effects do to a fighter. A cast spends the
 * charges and the cooldown at once, but finds the slots it reaches only on landing. Spells and
 * passives both end in Apply, which handles sprouting, revival, healing and damage, and leaves
 * lasting changes to Change. The queries about targets look up the caster unchecked, so its place
 * must hold a unit with a spell.
 */
#include "base/Numbers.h"
#include "standin/server/match/Battle.h"

namespace Standin {

using namespace Protocol;

namespace {

constexpr float SpellFlight = 0.5f;
/// The client's clock may run a little ahead of ours.
constexpr float CooldownSlack = 0.25f;
constexpr float WeakestMultiplier = 0.3f;

bool AimsAtEnemy(SpellTargetType type) {
    using enum SpellTargetType;
    return type == ENEMY_ALIVE_UNIT || type == ENEMY_AREA_2X2 || type == ENEMY_AREA_3X3 ||
           type == ENEMY_AREA_VERTICAL_3 || type == ENEMY_AREA_HORIZONTAL_3;
}

/// Whether an effect does anything to a slot that holds this fighter, or none.
bool Affects(const Effect& effect, const Fighter* fighter) {
    // A fallen unit still holds its slot, so nothing can sprout there.
    if (effect.sprouts)
        return !fighter;
    return fighter && fighter->IsExposed() && fighter->IsAlive() != (effect.revive > 0);
}

/// How much good an effect does there, roughly.
float Worth(const Effect& effect, const Fighter* fighter, const SlotMeta& slot) {
    // The first kind that fits decides. Damage is worth 1 on a unit at full health and nearly 1.5
    // on a dying one; healing is worth 0.51 at half health and 0.01 at full. Boosts favour healthy
    // units that deal much damage. Anything else prefers the front: row 2 gives 1.2.
    const float exposure = 0.1f * static_cast<float>(slot.position_x);
    if (effect.damage > 0)
        return 1.5f - 0.5f * fighter->Health();
    if (effect.heal > 0)
        return 1.01f - fighter->Health();
    if (effect.might > 0 || effect.haste > 0)
        return (1 + fighter->Kind().attack.damage * fighter->Rate()) * fighter->Health();
    return 1 + exposure;
}

} // namespace

bool Battle::CanCast(Place place) const {
    const Fighter* caster = Find(place);
    // A unit without a spell is muted from the start and nothing here lifts that, so a true result
    // also means that there is a spell to read. With the slack, a cooldown that ends at 10 allows
    // a cast from 9.75 on.
    return caster && caster->IsAlive() && !caster->IsMuted && _now + CooldownSlack >= caster->Spell.Ends &&
           (caster->Kind().type != UnitType::LEADER || caster->Charges > 0);
}

List<Place> Battle::Targets(Place caster) const {
    const Spell& spell = *Find(caster)->Kind().spell;
    if (spell.target == SpellTargetType::NO_TARGET)
        return {caster};
    // This leans on the order of the enum: whatever comes from ALLY_AREA_2X2 on is taken for an
    // area, bar the one exception. An area may be aimed at a slot that it does nothing to, for it
    // may still reach others.
    const bool isArea =
        spell.target >= SpellTargetType::ALLY_AREA_2X2 && spell.target != SpellTargetType::ALLY_DEAD_UNIT;
    List<Place> targets;
    for (const Ref<SlotMeta>& slot : _grid.Slots()) {
        const Place place{AimsAtEnemy(spell.target) ? Other(caster.Player) : caster.Player, slot->id};
        if (slot->unit_type == UnitType::BASIC && (isArea || Affects(spell.effect, Find(place))))
            targets.push_back(place);
    }
    return targets;
}

List<Place> Battle::Reached(const Fighter& caster, Place target) const {
    const Spell& spell = *caster.Kind().spell;
    List<Place> reached;
    for (const Ref<SlotMeta>& slot : _grid.Slots()) {
        const Place place{target.Player, slot->id};
        if (_grid.Covers(spell.target, target.Slot, place.Slot) && Affects(spell.effect, Find(place)))
            reached.push_back(place);
    }
    return reached;
}

std::optional<Place> Battle::BestTarget(Place place) const {
    const Fighter& caster = *Find(place);
    std::optional<Place> best;
    float bestWorth = 0;
    for (const Place target : Targets(place)) {
        float worth = 0;
        for (const Place reached : Reached(caster, target))
            // Of equal aims, the one on a unit looks best.
            worth += Worth(caster.Kind().spell->effect, Find(reached), _grid[reached.Slot]) +
                     (reached == target ? 0.001f : 0);
        // Starting from 0 leaves out aims that reach nobody. Two enemies at full health add up to
        // 2 and beat a single dying one at 1.5.
        if (worth > bestWorth) {
            best = target;
            bestWorth = worth;
        }
    }
    return best;
}

void Battle::Cast(Place place, Place target) {
    // The order matters: Targets may only be asked once CanCast has found a caster with a spell.
    if (!CanCast(place) || !Targets(place).Contains(target))
        return;
    Fighter& fighter = *Find(place);
    // Ordinary units hold no charges and cast once over; a leader with 3 casts at triple strength
    // and is left with none.
    const auto times = static_cast<float>(std::max(std::exchange(fighter.Charges, 0), 1));
    SpendSpell(fighter);
    Note(EventType::SPELL_CAST, place, target);
    Later(SpellFlight, place, [this, target, times](Fighter& caster) {
        for (const Place reached : Reached(caster, target)) {
            Note(EventType::SPELL_HIT, caster.At, reached);
            Apply(caster, reached, caster.Kind().spell->effect, times);
        }
    });
}

void Battle::Feed(Place feeder, Place place) {
    Fighter* leader = Find(place);
    if (!CanCast(feeder) || feeder == place || !leader || !leader->IsAlive() ||
        leader->Kind().type != UnitType::LEADER || leader->Charges == MaxCharges)
        return;
    // A tier 2 unit brings a leader from 2 charges to 3, and the rest is lost.
    leader->Charges = std::min(leader->Charges + Find(feeder)->Unit->Meta->upgrade_tier, MaxCharges);
    SpendSpell(*Find(feeder));
    Note(EventType::PASSIVE_ABILITY_PROC, feeder, place);
}

void Battle::SpendSpell(Fighter& caster) {
    caster.Spell = {_now, _now + caster.Kind().spell->cooldown};
    Note(EventType::ACTIVATION, caster.At, caster.At);
}

void Battle::UsePassive(Fighter& owner) {
    const Passive& passive = *owner.Kind().passive;
    const SlotMeta& home = _grid[owner.At.Slot];
    List<Place> reached;
    for (const Ref<SlotMeta>& slot : _grid.Slots()) {
        const Place place{owner.At.Player, slot->id};
        const bool isBehind = slot->unit_type == UnitType::BASIC && slot->position_y == home.position_y &&
                              slot->position_x < home.position_x;
        if ((passive.reach == Reach::Neighbours ? _grid.AreNeighbours(home.id, slot->id) : isBehind) &&
            Affects(passive.effect, Find(place)))
            reached.push_back(place);
    }
    if (reached.empty())
        return;

    Note(EventType::PASSIVE_ABILITY_PROC, owner.At, owner.At);
    // The owner alone takes the effect, once for each slot reached: three make it three times as
    // strong.
    if (passive.gathers)
        return Apply(owner, owner.At, passive.effect, static_cast<float>(reached.Count()));
    // Only the nearest slot behind the owner is kept: of rows 0 and 1, row 1.
    if (passive.reach == Reach::EmptyBehind)
        reached = {std::ranges::max(reached, {}, [&](Place place) { return _grid[place.Slot].position_x; })};
    for (const Place place : reached)
        Apply(owner, place, passive.effect, 1);
}

void Battle::Apply(Fighter& source, Place place, const Effect& effect, float times) {
    Fighter* target = Find(place);
    // A healer's target comes here without a fresh check and may have fallen in the meantime.
    if (!Affects(effect, target))
        return;
    if (effect.sprouts) {
        _fighters.try_emplace(place, *source.Unit, place).first->second.IsOriginal = false;
        return Note(EventType::SPAWN_NEW_UNIT, source.At, place, EventChangeType::SET_UNIT, 0);
    }
    if (effect.revive > 0) {
        // Rounding up leaves at least 1 hit point: a quarter of 50 gives 13. Might, Haste and the
        // other changes stay as they were, and the next step announces the unit anew.
        target->Hp = Math::CeilToInt(static_cast<float>(target->HpMax) * effect.revive);
        target->IsAnnounced = false;
        return;
    }
    Heal(source, *target, effect.heal * source.Unit->Strength * times);
    if (effect.damage > 0)
        Hurt(source, *target, effect.damage * source.Unit->Strength * times);
    // A shield adds hit points, and would bring back a unit that the damage has just felled.
    if (target->IsAlive())
        Change(source, *target, effect, times);
}

void Battle::Change(Fighter& source, Fighter& target, const Effect& effect, float times) {
    const auto note = [&](EventType type, EventChangeType change, float value) {
        Note(type, source.At, target.At, change, value);
    };
    const auto scale = [&](float& multiplier, float share, EventType up, EventType down, EventChangeType change) {
        if (share == 0)
            return;
        // Shares add up rather than multiply: 0.2 twice gives 1.4. The floor keeps Haste above 0,
        // since Act divides by the rate. Taking 0.4 twice from 1 leaves 0.3, though the event says
        // 80.
        multiplier = std::max(multiplier + share * times, WeakestMultiplier);
        note(share > 0 ? up : down, change, std::round(std::abs(share) * times * 100));
    };
    scale(target.Might, effect.might, EventType::INC_DMG, EventType::DEC_DMG, EventChangeType::MUL_ATK_DMG);
    scale(target.Haste, effect.haste, EventType::INC_RATE, EventType::DEC_RATE, EventChangeType::MUL_RATE);
    if (effect.might > 0)
        Count(source, &MatchStats::DamageIncreased,
              Math::RoundToInt(effect.might * times * target.Kind().attack.damage * target.Unit->Strength));
    if (const int shield = Math::RoundToInt(effect.shield * source.Unit->Strength * times); shield > 0) {
        // Raising both keeps the wounds as they are: 50 of 100 becomes 70 of 120 with a shield of
        // 20.
        target.Hp += shield;
        target.HpMax += shield;
        Count(source, &MatchStats::HpIncreased, shield);
        note(EventType::INC_HP_MAX, EventChangeType::MOD_HP_MAX, static_cast<float>(shield));
    }
    if (effect.priority > 0) {
        target.Priority += effect.priority;
        note(EventType::INC_PRIORITY, EventChangeType::MOD_PRIORITY, static_cast<float>(effect.priority));
    }
    if (effect.stun > 0) {
        // This puts off the next action only; blows already under way still land, and the spell's
        // cooldown runs on.
        target.Action.Ends += effect.stun;
        note(EventType::STUN, EventChangeType::STUN, effect.stun);
    }
    if (effect.mutes && !std::exchange(target.IsMuted, true))
        note(EventType::MUTE, EventChangeType::MUTE, 0);
}

} // namespace Standin
