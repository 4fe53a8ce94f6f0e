/*
 * Runs the bursting of a melon and the growth of its thorns. Melon keeps the exploder's object
 * switched off until Explode, which turns it on and has MelonExploder push the recorded pieces
 * outwards. Revert uses the same records to put the pieces back, so they must be taken before the
 * first impulse. ThornAnimation starts its own clip and freezes the melon through MelonAnimation.
 */
#include "meta/garden/Melon.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Random.h"
#include "framework/debugger/Debugger.h"

using Engine::Animator;

namespace {

// Directions no longer than this count as zero, since dividing by such a length would give a
// useless or infinite result.
constexpr float ShortestDirection = 0.00001f;

} // namespace

void MelonExploder::Describe(TypeBuilder<MelonExploder>& type) {
    type.Field("ExplosionCenter", &MelonExploder::ExplosionCenter);
    type.Field("Impulse", &MelonExploder::Impulse);
    type.Field("Randomness", &MelonExploder::Randomness);
    type.Field("ExplodeOnStart", &MelonExploder::ExplodeOnStart);
    type.Field("ExplodeOnEnable", &MelonExploder::ExplodeOnEnable);
    type.Method("Explode", &MelonExploder::Explode);
    type.Method("Revert", &MelonExploder::Revert);
}

void MelonExploder::OnEnable() {
    if (ExplodeOnEnable)
        Explode();
}

void MelonExploder::Start() {
    SetupParts();
    if (ExplodeOnStart)
        Explode();
}

// Later calls return early once there are parts. Recording again after an explosion would save the
// scattered places as the initial ones, and Revert would then restore the wreck.
void MelonExploder::SetupParts() {
    if (!_parts.empty())
        return;
    for (const auto& body : GetComponentsInChildren<Engine::Rigidbody>()) {
        Transform& placement = body->GetTransform();
        _parts.push_back({&placement, body, placement.Position(), placement.Rotation()});
        // Holds the piece still until Explode releases it.
        body->SetKinematic(true);
    }
}

// Calls SetupParts itself, so it works even if Start has not run yet.
void MelonExploder::Explode() {
    SetupParts();
    const Vec3 center = GetTransform().TransformPoint(ExplosionCenter);
    for (const Part& part : _parts) {
        // The random offset changes the direction of the push, not its strength, and does not move
        // the piece. With the centre at 0, a piece at (0, 2, 0), Randomness 0 and Impulse 5, the
        // distance is 2 and the push is (0, 5, 0).
        const Vec3 away = part.Placement->Position() + Random::InsideUnitSphere() * Randomness - center;
        const float distance = glm::length(away);
        // Must come before the impulse, because a kinematic body does not respond to forces.
        part.Body->SetKinematic(false);
        part.Body->AddImpulse(distance > ShortestDirection ? away / distance * Impulse : Vec3(0));
    }
}

// Does nothing before SetupParts has found any pieces. Each body is made kinematic first, so that
// physics stops driving it before it is placed.
void MelonExploder::Revert() {
    for (const Part& part : _parts) {
        part.Body->SetKinematic(true);
        part.Placement->SetPosition(part.InitialPosition);
        part.Placement->SetRotation(part.InitialRotation);
    }
}

// Transforms the centre just as Explode does, so the marker shows the point the pieces are pushed
// from.
void MelonExploder::DrawExplosionCenter() const {
    HVUtils::Debugger::DrawCircleSphere(GetTransform().TransformPoint(ExplosionCenter), 0.1f, {1, 0, 0, 1}, 0);
}

void Melon::Describe(TypeBuilder<Melon>& type) {
    // Required because OnEnable, Start and Explode use the handle without checking it.
    type.Field("MelonExploder", &Melon::MelonExploder).Required();
    type.Method("Explode", &Melon::Explode);
}

void Melon::OnEnable() {
    MelonExploder->Revert();
    MelonExploder->GetGameObject().SetActive(false);
}

void Melon::Explode() {
    // Switched on first, so that the pieces are active when they are pushed.
    MelonExploder->GetGameObject().SetActive(true);
    MelonExploder->Explode();
}

void MelonAnimation::SetGrowState() {
    const auto animator = GetComponent<Animator>();
    animator->Speed = 0;
    animator->Play("Lootbox open Grow");
}

void ThornAnimation::Describe(TypeBuilder<ThornAnimation>& type) {
    type.Field("TotalTimeToGrow", &ThornAnimation::TotalTimeToGrow).Required();
    type.Field("MelonAnimation", &ThornAnimation::MelonAnimation).Required();
    type.Field("GrowClip", &ThornAnimation::GrowClip).Required();
    type.Field("RelativeGrowTime", &ThornAnimation::RelativeGrowTime);
}

// Divides by totalTimeToGrow, so that must be above 0. The field's default of 0 will not do, which
// is why Describe marks it as required.
void ThornAnimation::SetThornState(float totalTimeToGrow, float relativeGrowTime) {
    MelonAnimation->SetGrowState();
    const auto animator = GetComponent<Animator>();
    animator->Speed = GrowClip->Length() / (2 * totalTimeToGrow);
    animator->Play("grow", 2 * relativeGrowTime);
}
