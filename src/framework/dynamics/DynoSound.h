#pragma once

#include "framework/dynamics/DynoPreset.h"

namespace HVUtils::Sounds {
class SoundAsset;
}

namespace HVUtils::UIResourceAnimations {

/// A sound whose pitch climbs when it is played in quick succession, and springs back when it is not.
class DynoSound final : public Component {
public:
    static void Describe(TypeBuilder<DynoSound>& type);

    void Play();

    Handle<Dynamics::DynoPreset> PitchPreset;
    Handle<Sounds::SoundAsset> SoundAsset;
    float Punch = 0;

private:
    void Update() override;

    float _targetPitchVelocity = 0;
    float _thisPitch = 0;
    float _thisPitchVelocity = 0;
};

} // namespace HVUtils::UIResourceAnimations
