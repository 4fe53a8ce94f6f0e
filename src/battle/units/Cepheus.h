/*
 * Declares a unit that adds a timed ray, its sounds and its animations to the projectile flight it
 * inherits.
 */
#pragma once

#include "battle/units/Projectiles.h"
#include "battle/units/UnitTypes.h"

namespace Engine {
class Animator;
}

namespace HVUtils::Sounds {
class SoundAsset;
}

/// Fires a ray at targets in its own row, and a projectile at all others.
class Cepheus final : public ProjectileShooter, public IUnitInteractable {
public:
    using Sound = Handle<HVUtils::Sounds::SoundAsset>;

    static void Describe(TypeBuilder<Cepheus>& type);

    void Interact() override;
    void OnFiredEvent(const BattleEvent& e) override;

    Handle<Engine::Animator> CepheusAnimator;
    Handle<GameObject> Ray;
    Sound RayAttackSound, RayHitSound, ProjectileAttackSound, ProjectileHitSound;
    // Time from `ShowRay` to `HideRay`; attacks in between start no second ray.
    float RayAnimationLengthSeconds = 3;
    Handle<Data::VFXData> RayVFXDataHit;

private:
    // Ends a ray that is still showing and frees the flag for the next one.
    void OnDisable() override { HideRay(); }
    void OnLaunched() override;
    void OnLanded() override;

    void FireRay();
    void ShowRay();
    void HideRay();

    bool _rayAnimationActive = false;
};
