/*
 * Looks volumes up by name and turns their decibels into a factor for samples. A group stores just
 * the name, so a change made through SetFloat counts the next time Gain is asked.
 */
#include "engine/audio/AudioMixer.h"

#include "base/Log.h"
#include "base/Quote.h"
#include "engine/assets/TypeBuilder.h"

namespace Engine {

constexpr float SilentDecibels = -80;

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
    type.Field("Volumes", &AudioMixer::_volumes);
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    float* volume = _volumes.Find(name);
    if (volume)
        *volume = decibels;
    else
        Log::Warning(*this, "[AudioMixer] There is no volume {}", Quote(name));
    return volume != nullptr;
}

std::optional<float> AudioMixer::GetFloat(const std::string& name) const {
    const float* volume = _volumes.Find(name);
    return volume ? std::optional(*volume) : std::nullopt;
}

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& type) {
    type.Field("Mixer", &AudioMixerGroup::_mixer).Required();
    type.Field("Volume", &AudioMixerGroup::_volume).Required();
}

float AudioMixerGroup::Gain() const {
    // A group without a mixer, or with an unknown name, plays at 0 dB, a factor of 1. Otherwise
    // -20 dB gives 0.1, while -80 dB gives 0 instead of 0.0001.
    const float decibels = _mixer ? _mixer->GetFloat(_volume).value_or(0) : 0;
    return decibels <= SilentDecibels ? 0 : std::pow(10.f, decibels / 20);
}

void AudioMixerGroup::Validate(DataCheck& check) {
    if (_mixer && !_mixer->GetFloat(_volume))
        check.Error("The mixer {} has no volume {}", Quote(_mixer->Path()), Quote(_volume));
}

} // namespace Engine
