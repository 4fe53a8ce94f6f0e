#pragma once

#include "protocol/records/Battle.h"
#include "standin/server/match/Grid.h"

namespace Standin {

/// A stretch of match time.
struct Cooldown {
    float Started = 0;
    float Ends = 1e8f;
};

/// A unit on the field, as one round changes it.
struct Fighter {
    Fighter(const Standin::Unit& unit, Place at);

    const UnitKind& Kind() const { return Unit->Kind; }
    /// A leader stands above the fray, and has no health bar: nothing hurts, heals or strengthens it.
    bool IsExposed() const { return Kind().type != Protocol::UnitType::LEADER; }
    bool IsAlive() const { return Hp > 0; }
    float Health() const { return static_cast<float>(Hp) / static_cast<float>(HpMax); }
    float Rate() const { return Kind().attack.rate * Haste; }
    Ref<Protocol::UnitState> ToState() const;

    const Standin::Unit* Unit;
    Place At;
    int Hp;
    int HpMax;
    int Priority;
    /// These multiply the unit's damage and rate.
    float Might = 1;
    float Haste = 1;
    int Charges = 0;
    int HitsTaken = 0;
    bool IsMuted;
    /// False for one that has sprouted.
    bool IsOriginal = true;
    /// INIT comes one message after the state that brings a unit on, for the client plays events before states.
    bool IsAnnounced = false;
    Cooldown Action;
    Cooldown Spell;
    Protocol::UnitStats Stats;
};

using Fighters = std::map<Place, Fighter>;

/// Lists the empty slots too.
Ref<Protocol::FieldState> FieldStateOf(const Grid& grid, const Fighters& fighters, int player);

} // namespace Standin
