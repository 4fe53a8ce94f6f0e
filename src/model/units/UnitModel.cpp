/*
 * Works out a unit's derived figures, its starting state and copies of the model narrowed to a
 * single look. The narrowing methods never change this model: they search the appearance list, and
 * WithOnly builds a new model around the same meta. When nothing matches, the caller gets this
 * very object back.
 */
#include "model/units/UnitModel.h"

#include "base/Numbers.h"
#include "protocol/records/Battle.h"

using Data::UnitAppearanceData;

int UnitModel::BaseDamageAvg() const {
    // The halves are added as floats, so 3 and 6 reach the rounding as 4.5; integer division would
    // have cut them to 4 first.
    return Math::RoundToInt(static_cast<float>(BaseDamageMin()) * 0.5f + static_cast<float>(BaseDamageMax()) * 0.5f);
}

float UnitModel::ActionRateAvg() const {
    return Math::Lerp(_meta->action_rate_min, _meta->action_rate_max, 0.5f);
}

Ref<Protocol::UnitState> UnitModel::CreateDefaultState() const {
    const auto state = MakeRef<Protocol::UnitState>();
    state->id = _meta->id;
    state->hp = BaseHp();
    state->damage_min = BaseDamageMin();
    state->damage_max = BaseDamageMax();
    state->priority = BasePriority();
    state->action_cooldown_ends = 1;
    state->activation_cooldown_ends = 1e8f;
    return state;
}

Handle<UnitAppearanceData> UnitModel::TryFindAppearanceWithCosmetics(const UnitCosmetics& unitCosmetics) const {
    // List order decides when several cosmetics match. An id of 0 or less never matches, whatever
    // the cosmetics list holds.
    for (const Handle<UnitAppearanceData>& appearance : _appearances)
        if (const int id = appearance->UnitCosmeticCondition;
            id > 0 && unitCosmetics.Contains(Protocol::UnitCosmeticId(id)))
            return appearance;
    return nullptr;
}

Ref<UnitModel> UnitModel::WithCosmetics(const UnitCosmetics& unitCosmetics) {
    const Handle<UnitAppearanceData> appearance = TryFindAppearanceWithCosmetics(unitCosmetics);
    return appearance ? WithOnly(appearance) : SelfRef();
}

Ref<UnitModel> UnitModel::AsLockedUnit() {
    for (const Handle<UnitAppearanceData>& appearance : _appearances)
        if (appearance->UpgradeTierCondition == Data::UnitDataUpgradeTier::Locked)
            return WithOnly(appearance);
    return SelfRef();
}

Ref<UnitModel> UnitModel::WithOnly(const Handle<UnitAppearanceData>& appearance) {
    // The list has a single entry, so that look is also the new model's DefaultAppearance().
    return MakeRef<UnitModel>(_meta, List<Handle<UnitAppearanceData>>{appearance});
}
