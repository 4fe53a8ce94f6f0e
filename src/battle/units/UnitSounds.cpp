/*
 * Answers a unit's battle events with sounds played at its transform. Fired events bring the
 * attack and spell sounds, received ones the unit's reactions, and the `else if` chains give at
 * most one reaction to an event. An attack can sound twice, at once and again when the hit lands.
 * Only spell sounds keep their handlers, in `_battleSpellSounds`, so that a change of phase can
 * stop them.
 */
#include "battle/units/UnitSounds.h"

#include "battle/units/EventKinds.h"
#include "engine/Core.h"
#include "framework/sounds/SoundAsset.h"
#include "framework/sounds/SoundManager.h"
#include "model/field/GameTime.h"
#include "model/field/SlotModel.h"

using namespace HVUtils::Sounds;
using Protocol::EventType;

void UnitSounds::Describe(TypeBuilder<UnitSounds>& type) {
    type.Field("Place", &UnitSounds::Place);
    type.Field("Attack", &UnitSounds::Attack);
    type.Field("AttackHit", &UnitSounds::AttackHit);
    type.Field("Action", &UnitSounds::Action);
    type.Field("SpellCast", &UnitSounds::SpellCast);
    type.Field("SpellHit", &UnitSounds::SpellHit);
    type.Field("Death", &UnitSounds::Death);
    type.Field("Activation", &UnitSounds::Activation);
    type.Field("Pain", &UnitSounds::Pain);
    type.Field("PassiveAbilityProc", &UnitSounds::PassiveAbilityProc);
}

void UnitSounds::OnMatchPhaseChanged(MatchPhase) {
    // The exchange empties the list as the loop takes it over, so no handler is stopped a second
    // time at the next phase.
    for (const Ref<SoundHandler>& handler : std::exchange(_battleSpellSounds, {}))
        handler->Stop();
}

void UnitSounds::OnUnitAttachedToSlot(const Ref<SlotModel>&, SetupSource source) {
    // A slot filled by a server update stays silent; the other sources play the sound.
    if (source != SetupSource::ServerUpdate)
        Play(Place);
}

void UnitSounds::OnFiredEvent(const BattleEvent& e) {
    if (IsAttack(e))
        PlayAttack(e);
    else if (e.Name == EventType::SPELL_CAST)
        PlaySpell(SpellCast);
    else if (e.Name == EventType::SPELL_HIT)
        PlaySpell(SpellHit);
}

void UnitSounds::OnReceivedEvent(const BattleEvent& e) {
    if (e.TargetSlot->Hp() <= 0)
        return;
    if (IsHit(e))
        Play(Pain);
    else if (e.Name == EventType::ACTION)
        Play(Action);
    else if (e.Name == EventType::DEATH)
        Play(Death);
    else if (e.Name == EventType::ACTIVATION)
        Play(Activation);
    else if (e.Name == EventType::PASSIVE_ABILITY_PROC)
        Play(PassiveAbilityProc);
}

Ref<SoundHandler> UnitSounds::Play(const Sound& sound) {
    return SoundManager::Instance()->Play(sound, GetTransform());
}

void UnitSounds::PlayAttack(const BattleEvent& e) {
    Play(Attack);
    // The hit delay comes from the source's unit. Without that unit, or on an inactive object,
    // only the first sound is played.
    if (!e.SourceSlot->Unit() || !GetGameObject().IsActiveInHierarchy())
        return;
    // The target slot is captured by value, since `e` is a reference that need not last until the
    // delayed call. Its Hp is read on landing, so a target that has died by then gives no hit
    // sound.
    const auto land = [this, target = e.TargetSlot] {
        if (target->Hp() > 0)
            Play(AttackHit);
    };
    StartRoutine(GameTime::CallAfterDelay(e.SourceSlot->Unit()->HitDelay(), {this, land}));
}

void UnitSounds::PlaySpell(const Sound& sound) {
    // `Play` may return no handler, and then there is nothing to stop later.
    if (Ref<SoundHandler> handler = Play(sound))
        _battleSpellSounds.push_back(std::move(handler));
}
