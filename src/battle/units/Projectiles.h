#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "model/field/BattleTypes.h"

namespace Data {
class VFXData;
}

/// Base of the components that send an effect flying from an event's source to its target. A flight keeps to the match
/// clock, and goes on whatever becomes of either unit.
class ProjectileShooter : public Component, public ISlotEventListener {
public:
    /// How a hit effect is turned.
    NAMED_MEMBER_ENUM(RotationMode, Identity, Template, TemplateLocal, AlignTrajectory, AlignTrajectoryReverse);

    static void Describe(TypeBuilder<ProjectileShooter>& type);

    static Quat FxObjectRotation(RotationMode mode, const Transform& effectTemplate, Vec3 forward);

    // Both are seconds from the event.
    float DelayBeforeFire = 0;
    float FlyDuration = 1;
    /// Added to the straight line, by progress.
    Engine::AnimationCurve HeightCurve;
    bool AlignAlongTrajectory = false;
    RotationMode HitFxRotation{};
    Handle<Data::VFXData> VFXDataHit;
    Handle<Data::VFXData> VFXDataProjectile;

protected:
    /// `arrival` is in seconds from the event.
    Task<> Fly(BattleEvent e, float arrival);
    void PlayHit(Data::VFXData& effect, Vec3 position, Vec3 direction) const;

    virtual void OnLaunched() {}
    virtual void OnLanded() {}

private:
    struct Flight;

    void Launch(Flight& flight);
    void Advance(Flight& flight, float progress) const;
    void Land(Flight& flight);
};

class ShootProjectile final : public ProjectileShooter {
public:
    static void Describe(TypeBuilder<ShootProjectile>& type);

    bool CanTrigger(const BattleEvent& e) const;
    void OnFiredEvent(const BattleEvent& e) override;

    /// Otherwise it fires on attacks.
    bool UseCustomEventType = false;
    Protocol::EventType CustomEventType{};
    /// Otherwise it lands with the unit's hit.
    bool OverrideHitDelayWithFlyDuration = false;
};
