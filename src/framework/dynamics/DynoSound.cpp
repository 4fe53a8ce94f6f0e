#include "framework/dynamics/DynoSound.h"

#include "framework/sounds/SoundManager.h"

namespace HVUtils::UIResourceAnimations {

void DynoSound::Describe(TypeBuilder<DynoSound>& type) {
    type.Field("PitchPreset", &DynoSound::PitchPreset).Required();
    type.Field("SoundAsset", &DynoSound::SoundAsset);
    type.Field("Punch", &DynoSound::Punch);
    type.Method("Play", &DynoSound::Play);
}

void DynoSound::Play() {
    if (const auto handler = Sounds::SoundManager::Instance()->Play(SoundAsset)) {
        handler->SetPitch(_thisPitch);
        _targetPitchVelocity += Punch;
    }
}

void DynoSound::Update() {
    _thisPitch = PitchPreset->Dynamics().Update(_thisPitch, 1, _targetPitchVelocity, _thisPitchVelocity);
    _targetPitchVelocity = 0;
}

} // namespace HVUtils::UIResourceAnimations
