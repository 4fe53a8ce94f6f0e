#pragma once

#include "model/units/UnitAppearanceData.h"
#include "protocol/Forward.h"
#include "protocol/records/Units.h"

using UnitCosmetics = List<Protocol::UnitCosmeticId>;

/// One kind of unit at one level: the server's meta joined with its looks. Immutable, and shared by the battle and the
/// collection. Two models are the same unit when their ids are equal.
class UnitModel : public RefFromThis<UnitModel> {
public:
    /// The first appearance is the default.
    UnitModel(Ref<Protocol::UnitMeta> meta, List<Handle<Data::UnitAppearanceData>> appearances)
        : _meta(std::move(meta)), _appearances(std::move(appearances)) {}

    const Handle<Data::UnitAppearanceData>& DefaultAppearance() const { return _appearances[0]; }

    Protocol::UnitMetaId Id() const { return _meta->id; }
    Protocol::UnitBase Base() const { return _meta->base; }
    Protocol::UnitType Type() const { return _meta->type; }
    int Power() const { return _meta->power; }
    int Level() const { return _meta->level; }
    int BaseHp() const { return _meta->base_hp; }
    int UpgradeTier() const { return _meta->upgrade_tier; }
    /// The energy that the unit gives when it is fed to a leader.
    int FeedAmount() const { return _meta->upgrade_tier; }
    int BaseDamageMin() const { return _meta->base_damage_min; }
    int BaseDamageMax() const { return _meta->base_damage_max; }
    int BaseDamageAvg() const;
    int BasePriority() const { return _meta->base_priority; }
    float ActionRateAvg() const;
    float ActivationCooldownBase() const { return _meta->activation_cooldown; }
    bool IsObtainable() const { return _meta->obtainable; }
    /// Game seconds from the start of an action to its hit.
    float HitDelay() const { return _meta->hit_delay; }
    Protocol::SpellTargetType SpellTargetType() const { return _meta->spell_target_type; }

    /// The state of a unit that the server has not reported yet. It has no maximum health and cannot cast.
    Ref<Protocol::UnitState> CreateDefaultState() const;

    /// The first appearance that is one of these cosmetics; empty when there is none.
    Handle<Data::UnitAppearanceData> TryFindAppearanceWithCosmetics(const UnitCosmetics& unitCosmetics) const;

    // A new model with that one look, or this model when it has none.
    Ref<UnitModel> WithCosmetics(const UnitCosmetics& unitCosmetics);
    Ref<UnitModel> AsLockedUnit();

private:
    Ref<UnitModel> WithOnly(const Handle<Data::UnitAppearanceData>& appearance);

    Ref<Protocol::UnitMeta> _meta;
    List<Handle<Data::UnitAppearanceData>> _appearances;
};
