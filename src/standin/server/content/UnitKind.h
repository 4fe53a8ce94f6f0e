#pragma once

#include "protocol/records/Units.h"

namespace Standin {

/// What a spell or a passive does to each slot that it reaches. Changes last for the round.
struct Effect {
    WIRE_FIELD(0, float, damage);
    WIRE_FIELD(1, float, heal);
    /// Added to both hit points and their maximum.
    WIRE_FIELD(2, float, shield);
    /// These two are shares of the unit's own damage and rate.
    WIRE_FIELD(3, float, might);
    WIRE_FIELD(4, float, haste);
    /// In seconds.
    WIRE_FIELD(5, float, stun);
    WIRE_FIELD(6, int, priority);
    WIRE_FIELD(7, bool, mutes);
    /// The share of its hit points that a dead unit returns with.
    WIRE_FIELD(8, float, revive);
    /// Fills an empty slot with a copy of the caster that has neither spell nor passive.
    WIRE_FIELD(9, bool, sprouts);
};

struct Attack {
    WIRE_FIELD(0, float, damage);
    /// A healer tends the most hurt ally instead of attacking.
    WIRE_FIELD(1, float, heal);
    /// Actions a second.
    WIRE_FIELD(2, float, rate);
    WIRE_FIELD(3, float, hit_delay);
    WIRE_FIELD(4, float, crit_chance);
    /// The share of the damage that the victim's neighbours take.
    WIRE_FIELD(5, float, splash);
    WIRE_FIELD(6, float, lifesteal);
    WIRE_FIELD(7, bool, hunts_weakest);
};

NAMED_ENUM(Reach, Neighbours, Behind, EmptyBehind);

/// Takes effect once, as the battle begins.
struct Passive {
    WIRE_FIELD(0, Reach, reach);
    /// The unit itself gets the effect, once for each ally in reach.
    WIRE_FIELD(1, bool, gathers);
    WIRE_FIELD(2, Effect, effect);
};

struct Spell {
    WIRE_FIELD(0, Protocol::SpellTargetType, target);
    WIRE_FIELD(1, float, cooldown);
    WIRE_FIELD(2, Effect, effect);
};

/// An entry of the roster.
struct UnitKind {
    WIRE_FIELD(0, Protocol::UnitBase, base);
    WIRE_FIELD(1, Protocol::UnitType, type);
    WIRE_FIELD(2, float, hp);
    /// Attackers see the unit as standing this many rows further forward.
    WIRE_FIELD(3, int, priority);
    /// Where it is best placed, counted from the front.
    WIRE_FIELD(4, int, row);
    /// The share of an attack's damage that goes back to the attacker.
    WIRE_FIELD(5, float, thorns);
    /// The share of damage gained with each hit taken.
    WIRE_FIELD(6, float, rage);
    WIRE_FIELD(7, Attack, attack);
    WIRE_FIELD(8, std::optional<Passive>, passive);
    WIRE_FIELD(9, std::optional<Spell>, spell);
};

/// A kind of unit at one level.
struct Unit {
    static constexpr int MaxLevel = 112;
    static Protocol::UnitMetaId IdOf(Protocol::UnitBase base, int level);
    /// 1 for bronze to 4 for diamond, as the copies of a card give them.
    static int TierOf(int level) { return level == MaxLevel ? 4 : level > 11 ? 3 : level > 1 ? 2 : 1; }

    Unit(const UnitKind& kind, int level, float strength);

    const UnitKind& Kind;
    /// What the level multiplies the kind's amounts by.
    float Strength;
    Ref<Protocol::UnitMeta> Meta;
};

} // namespace Standin
