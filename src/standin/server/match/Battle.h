#pragma once

#include "standin/server/Dice.h"
#include "standin/server/match/Fighter.h"
#include "standin/server/match/MatchResult.h"

#include <functional>

namespace Standin {

/// The fight of one round. It changes the fighters and notes an event for everything that happens.
class Battle {
public:
    /// The spell charges that a leader holds at most.
    static constexpr int MaxCharges = 3;

    /// The units act from `firstAction` on. What the units of `player` do is added to `stats`.
    Battle(const Grid& grid, Fighters& fighters, Dice& dice, float now, float firstAction, int player,
           MatchStats& stats);

    void Step(float now);
    /// Sudden death.
    void HurtAll(float flat, float shareOfHp);
    List<Ref<Protocol::Event>> TakeEvents() { return std::exchange(_events, {}); }

    /// The sum of a side's shares of health; 0 when it is wiped out.
    float HealthOf(int player) const;
    List<Fighter*> Living(int player) const;
    /// The living without their leader.
    List<Fighter*> Exposed(int player) const;

    bool CanCast(Place caster) const;
    /// Every slot that the unit's spell may be aimed at.
    List<Place> Targets(Place caster) const;
    /// Nothing when the spell would do no good anywhere.
    std::optional<Place> BestTarget(Place caster) const;
    /// These two do nothing unless the rules allow it.
    void Cast(Place caster, Place target);
    void Feed(Place feeder, Place leader);

private:
    void Announce(Fighter& fighter);
    void Act(Fighter& fighter);
    const Fighter* ChooseVictim(const Fighter& attacker) const;
    void Strike(Fighter& attacker, Place target, float damage, bool isCritical);
    /// Returns the hit points taken.
    int Hurt(Fighter& source, Fighter& victim, float amount, Protocol::EventType type = Protocol::EventType::HIT);
    void Heal(Fighter& source, Fighter& patient, float amount);

    void UsePassive(Fighter& owner);
    void SpendSpell(Fighter& caster);
    /// The slots that a spell aimed at `target` has an effect on.
    List<Place> Reached(const Fighter& caster, Place target) const;
    void Apply(Fighter& source, Place target, const Effect& effect, float times);
    void Change(Fighter& source, Fighter& target, const Effect& effect, float times);

    /// Null for an empty slot.
    Fighter* Find(Place place) const;
    /// Runs `action` on a fighter after a delay, even if it has died by then, unless a cheat has taken it away.
    void Later(float delay, Place place, std::function<void(Fighter&)> action);
    void Note(Protocol::EventType type, Place source, Place target);
    void Note(Protocol::EventType type, Place source, Place target, Protocol::EventChangeType change, float value);
    void Count(const Fighter& fighter, int MatchStats::*counter, int amount);

    const Grid& _grid;
    Fighters& _fighters;
    Dice& _dice;
    float _now;
    float _firstAction;
    int _player;
    MatchStats& _stats;
    std::multimap<float, std::function<void()>> _pending;
    List<Ref<Protocol::Event>> _events;
};

} // namespace Standin
