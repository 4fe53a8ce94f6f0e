/*
 * Plays out one round as a series of steps in match time. Each step first starts the actions that
 * are due, then runs the queued ones whose moment has come, so that a blow is rolled when it
 * leaves and takes effect when it lands. Targets are kept by place and looked up again on landing,
 * because the field may have changed. Hit points change along with the statistics and the events,
 * which pile up until they are taken.
 */
#include "standin/server/match/Battle.h"

#include "base/Numbers.h"

namespace Standin {

using namespace Protocol;

namespace {

constexpr float PassiveDelay = 0.5f;
constexpr float FirstCooldownShare = 0.4f;
constexpr float CritMultiplier = 2;
/// How many rows further back a unit seems for each lane that it is away.
constexpr float RowsPerLane = 0.75f;
constexpr int HitsPerRage = 10;

} // namespace

Battle::Battle(const Grid& grid, Fighters& fighters, Dice& dice, float now, float firstAction, int player,
               MatchStats& stats)
    : _grid(grid), _fighters(fighters), _dice(dice), _now(now), _firstAction(firstAction), _player(player),
      _stats(stats) {
    // The delay counts from `now`, not from `firstAction`. Only fighters already on the field get
    // their passive queued, so one that sprouts later has none to use. Queued actions hold `this`,
    // so the battle must stay at its address.
    for (auto& [place, fighter] : _fighters)
        if (fighter.Kind().passive)
            Later(PassiveDelay, place, [this](Fighter& owner) { UsePassive(owner); });
}

void Battle::Step(float now) {
    _now = now;
    for (auto& [place, fighter] : _fighters) {
        if (!fighter.IsAnnounced)
            Announce(fighter);
        else if (fighter.IsAlive() && now >= fighter.Action.Ends)
            Act(fighter);
    }
    // An entry leaves the queue before it runs, since it may queue more. Entries with the same
    // time run in the order in which they were added.
    while (!_pending.empty() && _pending.begin()->first <= now)
        _pending.extract(_pending.begin()).mapped()();
}

void Battle::Announce(Fighter& fighter) {
    const float start = std::max(_now, _firstAction);
    fighter.IsAnnounced = true;
    fighter.Action = {_now, start + _dice.Between(0.1f, 0.8f) / fighter.Rate()};
    // A cooldown of 10 ends 4 after the start here. A sprouted unit keeps the default end of 1e8
    // instead, so it cannot cast.
    if (fighter.Kind().spell && fighter.IsOriginal)
        fighter.Spell = {_now, start + fighter.Kind().spell->cooldown * FirstCooldownShare};
    Note(EventType::INIT, fighter.At, fighter.At);
}

void Battle::Act(Fighter& fighter) {
    const Attack& attack = fighter.Kind().attack;
    fighter.Action = {_now, _now + 1 / fighter.Rate()};
    if (attack.heal > 0) {
        // The minimum needs a list that is not empty; a healer that is no leader is in it itself.
        // If even the lowest share of health is 1, nobody needs healing and the turn is spent.
        const Fighter* patient = std::ranges::min(Exposed(fighter.At.Player), {}, &Fighter::Health);
        if (patient->Health() == 1)
            return;
        Note(EventType::ACTION, fighter.At, fighter.At);
        Later(attack.hit_delay, fighter.At, [this, target = patient->At](Fighter& healer) {
            Apply(healer, target, {.heal = healer.Kind().attack.heal}, healer.Might);
        });
    } else if (const Fighter* victim = ChooseVictim(fighter)) {
        const UnitMeta& meta = *fighter.Unit->Meta;
        const bool isCritical = _dice.Chance(attack.crit_chance);
        // Might counts as it is when the blow leaves; a healer's is read when the healing lands.
        const float damage = static_cast<float>(_dice.Between(meta.base_damage_min, meta.base_damage_max)) *
                             fighter.Might * (isCritical ? CritMultiplier : 1);
        Note(isCritical ? EventType::ATK_CRIT : EventType::ATK, fighter.At, victim->At);
        Later(attack.hit_delay, fighter.At,
              [=, this, target = victim->At](Fighter& attacker) { Strike(attacker, target, damage, isCritical); });
    }
}

const Fighter* Battle::ChooseVictim(const Fighter& attacker) const {
    const List<Fighter*> enemies = Exposed(Other(attacker.At.Player));
    if (enemies.empty())
        return nullptr;
    if (attacker.Kind().attack.hunts_weakest)
        return std::ranges::min(enemies, {}, &Fighter::Hp);
    // Without priority, an enemy in row 2 of the facing lane scores 2, and one in row 3 two lanes
    // off scores 3 - 1.5 = 1.5, so the nearer lane wins. Of equal scores, the first in order of
    // place is taken.
    return std::ranges::max(enemies, {}, [&](const Fighter* enemy) {
        return static_cast<float>(_grid[enemy->At.Slot].position_x + enemy->Priority) -
               RowsPerLane * static_cast<float>(_grid.LanesBetween(attacker.At.Slot, enemy->At.Slot));
    });
}

void Battle::Strike(Fighter& attacker, Place target, float damage, bool isCritical) {
    Fighter* victim = Find(target);
    if (!victim || !victim->IsAlive())
        return;
    const Attack& attack = attacker.Kind().attack;
    const auto dealt =
        static_cast<float>(Hurt(attacker, *victim, damage, isCritical ? EventType::HIT_CRIT : EventType::HIT));
    // Splash is a share of the whole blow, while lifesteal and thorns go by what the victim really
    // lost.
    if (attack.splash > 0)
        for (Fighter* bystander : Exposed(target.Player))
            if (_grid.AreNeighbours(target.Slot, bystander->At.Slot))
                Hurt(attacker, *bystander, damage * attack.splash);
    // A blow lands even if the attacker has died since. Lifesteal would then raise it from the
    // dead.
    if (!attacker.IsAlive())
        return;
    Heal(attacker, attacker, dealt * attack.lifesteal);
    if (victim->Kind().thorns > 0 && attacker.IsExposed()) {
        Note(EventType::DMG_RET, target, attacker.At);
        Count(*victim, &MatchStats::DamageReturned, Hurt(*victim, attacker, dealt * victim->Kind().thorns));
    }
}

// The victim must be alive, or its death would be noted twice. A blow does at least 1 damage. The
// event shows all of it, the statistics only what there was to take: 30 against 12 hit points
// shows 30 and counts 12.
int Battle::Hurt(Fighter& source, Fighter& victim, float amount, EventType type) {
    const int damage = std::max(Math::RoundToInt(amount), 1);
    const int taken = std::min(damage, victim.Hp);
    victim.Hp -= taken;
    Note(type, source.At, victim.At, EventChangeType::DAMAGE, static_cast<float>(damage));
    Count(victim, &MatchStats::DamageReceived, taken);

    if (&source != &victim) {
        source.Stats.damage_done += static_cast<float>(taken);
        Count(source, &MatchStats::DamageDealt, taken);
        if (source.At.Player == _player)
            _stats.BestUnitDamage = std::max(_stats.BestUnitDamage, Math::RoundToInt(source.Stats.damage_done));
        if (!victim.IsAlive()) {
            ++source.Stats.kills;
            Count(source, &MatchStats::Kills, 1);
            Note(EventType::KILL, source.At, victim.At);
        }
    }
    if (!victim.IsAlive()) {
        victim.Spell = {}; // The client knows only from the cooldown that a fallen unit cannot cast.
        Note(EventType::DEATH, victim.At, victim.At);
    } else if (victim.Kind().rage > 0 && ++victim.HitsTaken % HitsPerRage == 0) {
        // Rage is a share per hit, paid every tenth hit survived: 0.02 then adds 0.2 to Might.
        Change(victim, victim, {.might = victim.Kind().rage}, HitsPerRage);
    }
    return taken;
}

void Battle::Heal(Fighter& source, Fighter& patient, float amount) {
    const int healed = std::min(Math::RoundToInt(amount), patient.HpMax - patient.Hp);
    if (healed <= 0)
        return;
    patient.Hp += healed;
    source.Stats.healing_done += static_cast<float>(healed);
    Count(source, &MatchStats::Healing, healed);
    Note(EventType::HEAL, source.At, patient.At, EventChangeType::HEAL, static_cast<float>(healed));
}

void Battle::HurtAll(float flat, float shareOfHp) {
    // Each unit is its own source, so nobody earns damage or a kill. With 5 flat and a share of
    // 0.1, a unit with a maximum of 80 loses 13.
    for (auto& [place, fighter] : _fighters)
        if (fighter.IsAlive() && fighter.IsExposed())
            Hurt(fighter, fighter, flat + shareOfHp * static_cast<float>(fighter.HpMax));
}

float Battle::HealthOf(int player) const {
    float health = 0;
    for (const Fighter* fighter : Exposed(player))
        health += fighter->Health();
    return health;
}

List<Fighter*> Battle::Living(int player) const {
    List<Fighter*> living;
    for (auto& [place, fighter] : _fighters)
        if (place.Player == player && fighter.IsAlive())
            living.push_back(&fighter);
    return living;
}

List<Fighter*> Battle::Exposed(int player) const {
    List<Fighter*> exposed = Living(player);
    exposed.RemoveAll([](const Fighter* fighter) { return !fighter->IsExposed(); });
    return exposed;
}

Fighter* Battle::Find(Place place) const {
    const auto found = _fighters.find(place);
    return found == _fighters.end() ? nullptr : &found->second;
}

// A fighter must stand at `place` now, since its unit is read at once. Comparing that unit later
// keeps the action from passing to another one put in the same place.
void Battle::Later(float delay, Place place, std::function<void(Fighter&)> action) {
    _pending.emplace(_now + delay, [this, place, unit = Find(place)->Unit, action = std::move(action)] {
        if (Fighter* fighter = Find(place); fighter && fighter->Unit == unit)
            action(*fighter);
    });
}

void Battle::Note(EventType type, Place source, Place target) {
    const auto onWire = [](Place place) {
        return MakeRef<EventTarget>(EventTarget{.player_index = place.Player, .slot_id = place.Slot});
    };
    _events.push_back(
        MakeRef<Protocol::Event>(Protocol::Event{.type = type, .source = onWire(source), .target = onWire(target)}));
}

void Battle::Note(EventType type, Place source, Place target, EventChangeType change, float value) {
    Note(type, source, target);
    _events.back()->change = MakeRef<EventChange>(EventChange{.type = change, .value = value});
}

void Battle::Count(const Fighter& fighter, int MatchStats::*counter, int amount) {
    if (fighter.At.Player == _player)
        _stats.*counter += amount;
}

} // namespace Standin
