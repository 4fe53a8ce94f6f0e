#pragma once

#include "engine/scene/Component.h"
#include "model/field/BattleTypes.h"

namespace Data {
class VFXData;
}

namespace HVUtils::Sounds {
class SoundAsset;
}

/// Shows that a spell has hit the slot, whether or not a unit stands there.
class SlotSpellEffects final : public Component, public ISlotView, public ISlotEventListener {
public:
    static void Describe(TypeBuilder<SlotSpellEffects>& type);

    void BindModel(const Ref<SlotModel>& slotModel) override;
    void UnbindModel() override;
    void OnReceivedEvent(const BattleEvent& e) override;

    Handle<Data::VFXData> SpellVfx;
    Handle<HVUtils::Sounds::SoundAsset> Sound;

private:
    Ref<SlotModel> _model;
};
