/*
 * Declares the component that ties one effect to the current charge count. Phase changes,
 * attaching, detaching and disabling all lead to `Reset`, so no effect is carried over from one
 * unit or phase to the next.
 */
#pragma once

#include "engine/scene/Component.h"
#include "model/field/BattleTypes.h"

namespace Data {
class VFXData;
}

namespace Engine {
class ParticleSystem;
}

namespace HVUtils::Sounds {
class SoundAsset;
}

/// Shows a leader's spell charges as a looping effect, which goes when the leader does.
class SpawnWhenActivationReady final : public Component, public ISlotEventListener {
public:
    static void Describe(TypeBuilder<SpawnWhenActivationReady>& type);

    void OnMatchPhaseChanged(MatchPhase) override { Reset(); }
    void OnUnitAttachedToSlot(const Ref<SlotModel>&, SetupSource) override { Reset(); }
    void OnUnitStateChanged(const Ref<Protocol::UnitState>& state) override;
    void OnUnitDetachedFromSlot() override { Reset(); }

    /// The last is for three and more.
    Handle<Data::VFXData> SpellCharges1, SpellCharges2, SpellCharges3;
    Handle<HVUtils::Sounds::SoundAsset> ReceivedSpellChargeSound;
    // Added to the unit's position without its rotation, so turning the unit does not swing the
    // effect around it.
    Vec3 Offset{0};

private:
    void OnDisable() override { Reset(); }

    Handle<Data::VFXData> EffectFor(int charges) const;
    void Show(const Handle<Data::VFXData>& effect);
    void Reset();

    // Set and cleared together with `_currentVfx`, and only by `Show`.
    Handle<Engine::ParticleSystem> _currentInstance;
    Handle<Data::VFXData> _currentVfx;
    // Back to 0 on `Reset`, so the first charges seen afterwards count as a gain.
    int _previousSpellCharges = 0;
};
