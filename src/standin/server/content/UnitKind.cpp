/*
 * Turns a roster entry, a level and a strength into the unit record that the protocol uses.
 */
#include "standin/server/content/UnitKind.h"

#include "base/Numbers.h"

namespace Standin {

using namespace Protocol;

UnitMetaId Unit::IdOf(UnitBase base, int level) {
    // Base 7 at level 12 gives 7012. The product is taken in 64 bits, so a large base does not
    // overflow an int before Saturate sees it.
    return UnitMetaId(Math::Saturate<int>(static_cast<int64_t>(base) * 1000 + level));
}

// Kind is kept as a reference, so the roster entry must outlive the unit.
Unit::Unit(const UnitKind& kind, int level, float strength)
    : Kind(kind), Strength(strength), Meta(UnitMeta::WithEmptyLists()) {
    // Damage of 40 at strength 1.5 is 60, which spreads to 51 and 69.
    constexpr float Spread = 0.15f;
    Meta->id = IdOf(kind.base, level);
    Meta->base = kind.base;
    Meta->type = kind.type;
    Meta->obtainable = kind.type != UnitType::BOSS;
    Meta->level = level;
    Meta->upgrade_tier = TierOf(level);
    Meta->power = Math::RoundToInt(100 * Strength);
    Meta->start_hp = Meta->base_hp = Math::RoundToInt(kind.hp * Strength);
    Meta->base_damage_min = Math::RoundToInt(kind.attack.damage * Strength * (1 - Spread));
    Meta->base_damage_max = Math::RoundToInt(kind.attack.damage * Strength * (1 + Spread));
    Meta->action_rate_min = Meta->action_rate_max = kind.attack.rate;
    Meta->hit_delay = kind.attack.hit_delay;
    Meta->base_priority = kind.priority;
    if (kind.spell) {
        Meta->activation_cooldown = kind.spell->cooldown;
        Meta->spell_target_type = kind.spell->target;
    }
}

} // namespace Standin
