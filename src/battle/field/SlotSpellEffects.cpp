/*
 * Listens to the battle events of its slot and answers a spell hit with an effect at its own
 * position and a sound. Binding subscribes the component itself as the listener, and unbinding
 * removes it.
 */
#include "battle/field/SlotSpellEffects.h"

#include "engine/Core.h"
#include "framework/sounds/SoundManager.h"
#include "model/VFXData.h"
#include "model/field/SlotModel.h"

void SlotSpellEffects::Describe(TypeBuilder<SlotSpellEffects>& type) {
    type.Field("SpellVfx", &SlotSpellEffects::SpellVfx);
    type.Field("Sound", &SlotSpellEffects::Sound);
}

void SlotSpellEffects::BindModel(const Ref<SlotModel>& slotModel) {
    _model = slotModel;
    _model->Subscribe(this, SetupSource::ServerUpdate);
}

void SlotSpellEffects::UnbindModel() {
    if (const auto slot = std::exchange(_model, nullptr))
        slot->Unsubscribe(this);
}

void SlotSpellEffects::OnReceivedEvent(const BattleEvent& e) {
    // The slot delivers other events here as well.
    if (e.Name != Protocol::EventType::SPELL_HIT)
        return;
    // The effect is optional, and the sound is requested with or without it.
    if (SpellVfx)
        SpellVfx->PlayOnceUntilStop(GetTransform().Position());
    HVUtils::Sounds::SoundManager::Instance()->Play(Sound);
}
