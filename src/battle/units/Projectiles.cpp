/*
 * Flies a projectile from the source slot to the target slot, in step with game time. `Fly` sets
 * up a `Flight` and hands `Launch`, `Advance` and `Land` to a timed animation that calls them in
 * turn; all three work on that one `Flight`. Subclasses decide which event starts a flight and
 * when it arrives, and can add to the start and end through `OnLaunched` and `OnLanded`.
 */
#include "battle/units/Projectiles.h"

#include "battle/units/EventKinds.h"
#include "engine/Core.h"
#include "model/VFXData.h"
#include "model/field/GameTime.h"
#include "model/field/SlotModel.h"

// The state of one shot. It lives in the frame of `Fly`, so several shots can be in the air
// without sharing anything.
struct ProjectileShooter::Flight {
    /// A slot that has lost its view keeps the point that it had.
    void Aim() { To = TargetSlot->WorldSpaceBodyCenterOrDefault(To); }

    Ref<SlotModel> SourceSlot, TargetSlot;
    Vec3 From{0}, To{0};
    Vec3 Direction{0};
    Handle<Engine::ParticleSystem> Projectile;
};

void ProjectileShooter::Describe(TypeBuilder<ProjectileShooter>& type) {
    type.Field("DelayBeforeFire", &ProjectileShooter::DelayBeforeFire);
    type.Field("FlyDuration", &ProjectileShooter::FlyDuration);
    type.Field("HeightCurve", &ProjectileShooter::HeightCurve);
    type.Field("AlignAlongTrajectory", &ProjectileShooter::AlignAlongTrajectory);
    type.Field("HitFxRotation", &ProjectileShooter::HitFxRotation);
    type.Field("VFXDataHit", &ProjectileShooter::VFXDataHit);
    type.Field("VFXDataProjectile", &ProjectileShooter::VFXDataProjectile).Required();
}

// `forward` counts only in the two trajectory modes, and the template only in its own two.
Quat ProjectileShooter::FxObjectRotation(RotationMode mode, const Transform& effectTemplate, Vec3 forward) {
    switch (mode) {
    case RotationMode::Identity:
        return Math::NoRotation;
    case RotationMode::Template:
        return effectTemplate.Rotation();
    case RotationMode::TemplateLocal:
        return effectTemplate.LocalRotation();
    case RotationMode::AlignTrajectory:
        return Math::LookRotation(forward);
    case RotationMode::AlignTrajectoryReverse:
        return Math::LookRotation(-forward);
    }
    throw ArgumentError(Format("Invalid rotation mode {0}", mode));
}

// `arrival` counts from the event, not from the launch. For an event at 20 with a delay of 0.3 and
// an arrival of 1.0, the projectile starts at 20.3, flies for 0.7 and lands at 21.0.
Task<> ProjectileShooter::Fly(BattleEvent e, float arrival) {
    Flight flight{.SourceSlot = e.SourceSlot,
                  .TargetSlot = e.TargetSlot,
                  .From = e.SourceSlot->WorldSpaceAttackSourceOrDefault(GetTransform().Position()),
                  .To = e.TargetSlot->WorldSpaceBodyCenter()};
    const Callback<> launch{this, [this, &flight] { Launch(flight); }};
    const Callback<float> advance{this, [this, &flight](float progress) { Advance(flight, progress); }};
    const Callback<> land{this, [this, &flight] { Land(flight); }};
    Routine animation = GameTime::AnimationWithDelay(e.EventGameTime + DelayBeforeFire, arrival - DelayBeforeFire,
                                                     launch, advance, land);
    // The callbacks hold references to `flight`, so the coroutine has to stay suspended here until
    // the animation is over.
    co_await animation;
}

void ProjectileShooter::Launch(Flight& flight) {
    // The source may have moved during the delay, so its point is read again; the earlier one
    // serves if there is none now.
    flight.From = flight.SourceSlot->WorldSpaceAttackSourceOrDefault(flight.From);
    flight.Aim();
    flight.Projectile = VFXDataProjectile->GetInstanceFromPool(flight.From, Math::NoRotation);
    flight.Projectile->Play();
    OnLaunched();
}

void ProjectileShooter::Advance(Flight& flight, float progress) const {
    // Aims anew at each step, so the path bends towards a moving target. From (0, 0, 0) to (10, 0,
    // 0), a progress of 0.5 with a curve value of 2 gives (5, 2, 0).
    flight.Aim();
    Transform& projectile = flight.Projectile->GetTransform();
    const Vec3 position = Math::Lerp(flight.From, flight.To, progress) + Math::Up * HeightCurve.Evaluate(progress);
    // Must be taken before the projectile is moved, as it is the step from the old position to the
    // new.
    flight.Direction = Math::Normalized(position - projectile.Position());
    projectile.SetPosition(position);
    if (AlignAlongTrajectory)
        projectile.SetRotation(Math::LookRotation(flight.Direction));
}

void ProjectileShooter::Land(Flight& flight) {
    VFXDataProjectile->ReleaseInstanceToPool(flight.Projectile);
    // Uses the last aimed point and the last direction of flight, which outlive the released
    // projectile.
    if (VFXDataHit)
        PlayHit(*VFXDataHit, flight.To, flight.Direction);
    OnLanded();
}

void ProjectileShooter::PlayHit(Data::VFXData& effect, Vec3 position, Vec3 direction) const {
    effect.PlayOnceUntilStop(position,
                             FxObjectRotation(HitFxRotation, effect.ParticleSystem->GetTransform(), direction));
}

void ShootProjectile::Describe(TypeBuilder<ShootProjectile>& type) {
    type.Base<ProjectileShooter>();
    type.Field("UseCustomEventType", &ShootProjectile::UseCustomEventType);
    type.Field("CustomEventType", &ShootProjectile::CustomEventType);
    type.Field("OverrideHitDelayWithFlyDuration", &ShootProjectile::OverrideHitDelayWithFlyDuration);
}

bool ShootProjectile::CanTrigger(const BattleEvent& e) const {
    return UseCustomEventType ? e.Name == CustomEventType : IsAttack(e);
}

void ShootProjectile::OnFiredEvent(const BattleEvent& e) {
    if (!CanTrigger(e))
        return;
    const Ref<UnitModel>& unit = e.SourceSlot->Unit();
    // Without the override, the projectile arrives after the unit's own hit delay; with no unit in
    // the slot, `FlyDuration` stands in.
    Fly(e, OverrideHitDelayWithFlyDuration || !unit ? FlyDuration : unit->HitDelay());
}
