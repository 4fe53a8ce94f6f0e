/*
 * Turns a unit step by step towards a target rotation, or puts it there at once. Phase changes go
 * through `TurnTo`, which sets the target and lets `Update` approach it; `JumpTo` sets the target,
 * stops the approach and applies it directly. Fired events change only the target, so they show
 * only while the approach is on. Both ways end in `Apply`, which straightens the shadow after each
 * turn.
 */
#include "battle/units/UnitRotation.h"

#include "battle/units/EventKinds.h"
#include "engine/Core.h"
#include "model/field/SlotModel.h"

namespace {

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // The dot product is the cosine of half the angle between the two, and `abs` treats q and -q
    // as the same rotation. At 90 degrees apart it is 0.707, `acos` gives 45 degrees, doubled that
    // is 90, and a step of 10 becomes 10 / 90, or 0.11 of the way.
    const float alignment = std::abs(glm::dot(from, to));
    // This is reached at about 0.16 degrees apart, and keeps the division below away from an angle
    // of zero.
    if (alignment > 0.999999f)
        return to;
    return Math::Slerp(from, to, maxDegrees / (2 * std::acos(alignment) * Math::RadToDeg));
}

} // namespace

void UnitRotation::Describe(TypeBuilder<UnitRotation>& type) {
    type.Field("ShadowTransform", &UnitRotation::ShadowTransform);
    type.Field("BuildRotation", &UnitRotation::BuildRotation);
}

Quat UnitRotation::GetBattleRotationForSide(Side side) {
    return side == Side::Opponent ? Math::Euler({0, 180, 0}) : Math::NoRotation;
}

void UnitRotation::SetBattleRotationInstant(Side side) {
    // Remembered as well as applied, since `INIT` and the start of battle turn the unit to this
    // side later.
    _side = side;
    JumpTo(GetBattleRotationForSide(side));
}

void UnitRotation::OnMatchPhaseChanged(MatchPhase phase) {
    if (phase == MatchPhase::BattleStarted)
        TurnTo(GetBattleRotationForSide(_side));
    else if (phase == MatchPhase::BuildStarted)
        TurnTo(GetBuildRotation());
}

void UnitRotation::OnUnitAttachedToSlot(const Ref<SlotModel>& slot, SetupSource) {
    // Only noted here; attaching does not turn the unit by itself.
    _side = slot->Side;
}

void UnitRotation::OnFiredEvent(const BattleEvent& e) {
    if (e.Name == Protocol::EventType::INIT)
        _targetRotation = GetBattleRotationForSide(_side);
    else if (IsAttack(e))
        _targetRotation =
            Math::LookRotation(e.TargetSlot->WorldSpaceGroundPosition() - e.SourceSlot->WorldSpaceGroundPosition());
}

void UnitRotation::Validate(DataCheck&) {
    // A shadow that is already assigned is left as it is; only an empty field is filled by name.
    if (ShadowTransform)
        return;
    ShadowTransform = GetTransform().Find("Creatures blob shadow");
    if (ShadowTransform) {
        ShadowTransform->SetLocalRotation(Math::NoRotation);
        Log::Info("[UnitRotation] Found shadow for {0}", Name());
    }
}

void UnitRotation::Update() {
    if (_rotationAnimationEnabled)
        Apply(RotateTowards(GetTransform().Rotation(), _targetRotation, RotationDelta));
}

void UnitRotation::TurnTo(Quat target) {
    _targetRotation = target;
    _rotationAnimationEnabled = true;
}

void UnitRotation::JumpTo(Quat target) {
    // Overwrites the target too, so an attack direction set earlier does not come back later.
    _targetRotation = target;
    _rotationAnimationEnabled = false;
    Apply(target);
}

void UnitRotation::Apply(Quat rotation) {
    GetTransform().SetRotation(rotation);
    StraightenShadow();
}

void UnitRotation::StraightenShadow() {
    // Set in world space, because a shadow that is a child of the unit has just been turned along
    // with it.
    if (ShadowTransform)
        ShadowTransform->SetRotation(Math::NoRotation);
}
