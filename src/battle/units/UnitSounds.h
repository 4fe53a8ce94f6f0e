#pragma once

#include "engine/scene/Component.h"
#include "model/field/BattleTypes.h"

namespace HVUtils::Sounds {
class SoundAsset;
class SoundHandler;
} // namespace HVUtils::Sounds

/// A unit's sounds, heard from where it stands. Any may be missing.
class UnitSounds final : public Component, public ISlotEventListener {
public:
    using Sound = Handle<HVUtils::Sounds::SoundAsset>;

    static void Describe(TypeBuilder<UnitSounds>& type);

    void OnMatchPhaseChanged(MatchPhase) override;
    void OnUnitAttachedToSlot(const Ref<SlotModel>&, SetupSource source) override;
    void OnFiredEvent(const BattleEvent& e) override;
    void OnReceivedEvent(const BattleEvent& e) override;

    Sound Place, Attack, AttackHit, Action, SpellCast, SpellHit, Death, Activation, Pain, PassiveAbilityProc;

private:
    Ref<HVUtils::Sounds::SoundHandler> Play(const Sound& sound);
    void PlayAttack(const BattleEvent& e);
    void PlaySpell(const Sound& sound);

    /// They are cut off when the phase ends.
    List<Ref<HVUtils::Sounds::SoundHandler>> _battleSpellSounds;
};
