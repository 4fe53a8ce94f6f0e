/*
 * Chooses between two attacks by comparing the rows of source and target. In the same row the
 * attack event shows a ray for a set time, and the hit event brings the sound and effect of the
 * impact. In other rows the attack event starts the projectile flight of the base class, which
 * calls back for its sounds and plays its own hit, so the hit event is ignored there.
 */
#include "battle/units/Cepheus.h"

#include "engine/Core.h"
#include "engine/animation/Animator.h"
#include "framework/sounds/SoundAsset.h"
#include "framework/sounds/SoundManager.h"
#include "model/VFXData.h"
#include "model/field/FieldModel.h"
#include "model/field/GameTime.h"

using HVUtils::Sounds::SoundManager;
using Protocol::EventType;

namespace {

// Local positions belong to their own field, so slots of two fields can be compared only in world
// space.
int WorldRow(const FieldModel& field, const SlotModel& slot) {
    return field.Transform.ToWorldSpace(slot.LocalPosition).y;
}

} // namespace

void Cepheus::Describe(TypeBuilder<Cepheus>& type) {
    type.Base<ProjectileShooter>();
    type.Field("CepheusAnimator", &Cepheus::CepheusAnimator).Required();
    type.Field("Ray", &Cepheus::Ray).Required();
    type.Field("RayAttackSound", &Cepheus::RayAttackSound);
    type.Field("RayHitSound", &Cepheus::RayHitSound);
    type.Field("ProjectileAttackSound", &Cepheus::ProjectileAttackSound);
    type.Field("ProjectileHitSound", &Cepheus::ProjectileHitSound);
    type.Field("RayAnimationLengthSeconds", &Cepheus::RayAnimationLengthSeconds);
    type.Field("RayVFXDataHit", &Cepheus::RayVFXDataHit).Required();
}

void Cepheus::Interact() {
    CepheusAnimator->SetTrigger("interact");
}

void Cepheus::OnFiredEvent(const BattleEvent& e) {
    // Worked out before the name is looked at, so every fired event must carry both fields and
    // both slots.
    const bool isInRow = WorldRow(*e.SourceField, *e.SourceSlot) == WorldRow(*e.TargetField, *e.TargetSlot);
    if (e.Name == EventType::ATK && isInRow) {
        FireRay();
    } else if (e.Name == EventType::ATK) {
        CepheusAnimator->SetTrigger("fire_alt");
        Fly(e, FlyDuration);
    } else if (e.Name == EventType::HIT && isInRow) {
        SoundManager::Instance()->Play(RayHitSound);
        PlayHit(*RayVFXDataHit, e.TargetSlot->WorldSpaceBodyCenter(), Math::Up);
    }
}

void Cepheus::OnLaunched() {
    SoundManager::Instance()->Play(ProjectileAttackSound);
}

void Cepheus::OnLanded() {
    SoundManager::Instance()->Play(ProjectileHitSound);
}

void Cepheus::FireRay() {
    if (_rayAnimationActive || !IsActiveAndEnabled())
        return;
    // Set before the routine starts, because `HideRay` does nothing without it. The routine counts
    // from the present game time, not from the event's.
    _rayAnimationActive = true;
    StartRoutine(GameTime::AnimationWithDelay(GameTime::PredictedGameTime(), RayAnimationLengthSeconds,
                                              {this, &Cepheus::ShowRay}, {}, {this, &Cepheus::HideRay}));
}

void Cepheus::ShowRay() {
    SoundManager::Instance()->Play(RayAttackSound);
    CepheusAnimator->SetTrigger("fire");
    Ray->SetActive(true);
}

void Cepheus::HideRay() {
    // Clears the flag even if the ray object is gone. Whichever comes first, the routine's end or
    // `OnDisable`, does the work, and the other finds the flag down.
    if (!std::exchange(_rayAnimationActive, false) || !Ray)
        return;
    Ray->SetActive(false);
    CepheusAnimator->ResetTrigger("fire");
}
