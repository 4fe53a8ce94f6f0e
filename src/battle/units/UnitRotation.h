#pragma once

#include "engine/scene/Transform.h"
#include "model/field/BattleTypes.h"

/// Turns a unit to the enemy's side, to whom it attacks, and into its pose for the build phase.
class UnitRotation final : public Component, public ISlotEventListener {
public:
    /// Degrees in a frame, however long that is.
    static constexpr float RotationDelta = 10;

    static void Describe(TypeBuilder<UnitRotation>& type);

    static Quat GetBattleRotationForSide(Side side);
    Quat GetBuildRotation() const { return BuildRotation; }

    void SetBuildRotationAnimate() { TurnTo(GetBuildRotation()); }
    void SetBuildRotationInstant() { JumpTo(GetBuildRotation()); }
    void SetBattleRotationInstant(Side side);

    void OnMatchPhaseChanged(MatchPhase phase) override;
    void OnUnitAttachedToSlot(const Ref<SlotModel>& slot, SetupSource) override;
    void OnFiredEvent(const BattleEvent& e) override;
    void OnUnitDetachedFromSlot() override { _rotationAnimationEnabled = false; }

    void Validate(DataCheck&) override;

    /// Stays flat on the ground.
    Handle<Transform> ShadowTransform;
    /// Should look up at the build phase's camera.
    Quat BuildRotation = Math::Euler({-20, 90, 0});

private:
    void OnEnable() override { StraightenShadow(); }
    void OnDisable() override { JumpTo(Math::NoRotation); }
    void Update() override;

    void TurnTo(Quat target);
    void JumpTo(Quat target);
    void Apply(Quat rotation);
    void StraightenShadow();

    bool _rotationAnimationEnabled = false;
    Quat _targetRotation = Math::NoRotation;
    Side _side = Side::Player;
};
