/*
 * Sets up a unit for a round and turns the field into the records that are sent. A fighter keeps
 * only a pointer to its unit, which must outlive it, while all that the round changes lies in the
 * fighter itself.
 */
#include "standin/server/match/Fighter.h"

#include "base/Numbers.h"

namespace Standin {

using namespace Protocol;

Fighter::Fighter(const Standin::Unit& unit, Place at)
    : Unit(&unit), At(at), Hp(unit.Meta->start_hp), HpMax(unit.Meta->base_hp), Priority(unit.Kind.priority),
      IsMuted(!unit.Kind.spell) {}

Ref<UnitState> Fighter::ToState() const {
    // Both rates are the same because only damage has a spread. Might is worked in here: a base of
    // 10 to 14 at 1.5 shows as 15 to 21.
    return MakeRef<UnitState>(UnitState{
        .id = Unit->Meta->id,
        .hp = Hp,
        .hp_max = HpMax,
        .rate_min = Rate(),
        .rate_max = Rate(),
        .is_muted = IsMuted,
        .damage_min = Math::RoundToInt(static_cast<float>(Unit->Meta->base_damage_min) * Might),
        .damage_max = Math::RoundToInt(static_cast<float>(Unit->Meta->base_damage_max) * Might),
        .action_cooldown_started = Action.Started,
        .priority = Priority,
        .stats = MakeRef<UnitStats>(Stats),
        .activation_cooldown_started = Spell.Started,
        .is_original = IsOriginal,
        .spell_charges = Charges,
        .action_cooldown_ends = Action.Ends,
        .activation_cooldown_ends = Spell.Ends,
    });
}

Ref<FieldState> FieldStateOf(const Grid& grid, const Fighters& fighters, int player) {
    const Ref<FieldState> field = FieldState::WithEmptyLists();
    field->id = grid.Id();
    for (const Ref<SlotMeta>& slot : grid.Slots()) {
        // A fallen unit is still found and goes out with 0 hit points; only a slot without any
        // fighter gets null.
        const auto found = fighters.find({player, slot->id});
        field->slots->push_back(MakeRef<SlotState>(
            SlotState{.id = slot->id, .unit = found == fighters.end() ? nullptr : found->second.ToState()}));
    }
    return field;
}

} // namespace Standin
