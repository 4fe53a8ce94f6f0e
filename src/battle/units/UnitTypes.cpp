/*
 * Adds the unit components to the type registry in three calls: animation, rotation, sound and
 * tint first, then the position hints, then the projectiles and effects.
 */
#include "battle/units/UnitTypes.h"

#include "battle/units/Cepheus.h"
#include "battle/units/EventSpawners.h"
#include "battle/units/PositionHints.h"
#include "battle/units/Projectiles.h"
#include "battle/units/SpawnWhenActivationReady.h"
#include "battle/units/TintOnTakingDamage.h"
#include "battle/units/UnitAnimation.h"
#include "battle/units/UnitRotation.h"
#include "battle/units/UnitSounds.h"
#include "battle/units/VFXOnCollision.h"
#include "engine/assets/TypeRegistry.h"

// A component left out still compiles, so a new one has to be added here by hand.
void RegisterUnitTypes(TypeRegistry& types) {
    types.Add<UnitAnimation, TriggerAnimationOnBattleEvent, UnitRotation, UnitSounds, TintOnTakingDamage>();
    types.Add<UnitAttackSourceStaticPositionHint, UnitAttackSourceTransformPositionHint,
              UnitBodyCenterStaticPositionHint, UnitBodyCenterTransformPositionHint, UnitHeadTransformPositionHint>();
    // `ShootProjectile` is listed without its base `ProjectileShooter`, which is not added as a
    // component of its own.
    types.Add<ShootProjectile, Cepheus, SpawnOnGameEvent, SpawnAttachedToTargetOnGameEvent, SpawnWhenActivationReady,
              VFXOnCollision>();
}
