/*
 * Turns a unit's charge count into one pooled effect, with a sound whenever the count rises. A
 * state update is compared with the last count, `EffectFor` picks the effect, and `Show` swaps it
 * for the one on display. `_currentVfx` and `_currentInstance` change together there, so that an
 * instance goes back to the effect it was taken from. `Reset` clears both the display and the
 * count.
 */
#include "battle/units/SpawnWhenActivationReady.h"

#include "engine/Core.h"
#include "framework/sounds/SoundAsset.h"
#include "framework/sounds/SoundManager.h"
#include "model/VFXData.h"
#include "protocol/records/Battle.h"

void SpawnWhenActivationReady::Describe(TypeBuilder<SpawnWhenActivationReady>& type) {
    type.Field("SpellCharges1", &SpawnWhenActivationReady::SpellCharges1);
    type.Field("SpellCharges2", &SpawnWhenActivationReady::SpellCharges2);
    type.Field("SpellCharges3", &SpawnWhenActivationReady::SpellCharges3);
    type.Field("ReceivedSpellChargeSound", &SpawnWhenActivationReady::ReceivedSpellChargeSound);
    type.Field("Offset", &SpawnWhenActivationReady::Offset);
}

void SpawnWhenActivationReady::OnUnitStateChanged(const Ref<Protocol::UnitState>& state) {
    // `OnDisable` has already given back what was shown, so nothing new is taken from the pool
    // until the component is enabled again.
    if (!IsActiveAndEnabled())
        return;
    // The exchange stores the new count and yields the old one. Going from 1 to 2 plays the sound;
    // going from 2 to 0 is silent but remembered, so the next charge sounds again.
    if (state->spell_charges > std::exchange(_previousSpellCharges, state->spell_charges))
        HVUtils::Sounds::SoundManager::Instance()->Play(ReceivedSpellChargeSound, GetTransform());
    Show(EffectFor(state->spell_charges));
}

Handle<Data::VFXData> SpawnWhenActivationReady::EffectFor(int charges) const {
    if (charges <= 0)
        return nullptr;
    return charges == 1 ? SpellCharges1 : charges == 2 ? SpellCharges2 : SpellCharges3;
}

void SpawnWhenActivationReady::Show(const Handle<Data::VFXData>& effect) {
    // Going from 3 charges to 4 picks the same effect, which then runs on without a restart.
    if (effect == _currentVfx)
        return;
    if (const Handle<Data::VFXData> shown = std::exchange(_currentVfx, effect))
        shown->ReleaseInstanceToPool(std::exchange(_currentInstance, nullptr));
    if (effect) {
        // The position is read once, when the effect is taken.
        _currentInstance = effect->GetInstanceFromPool(GetTransform().Position() + Offset, Math::NoRotation);
        _currentInstance->Play();
    }
}

void SpawnWhenActivationReady::Reset() {
    _previousSpellCharges = 0;
    Show(nullptr);
}
