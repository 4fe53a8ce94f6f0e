#pragma once

#include "base/OrderedMap.h"
#include "engine/assets/Asset.h"

namespace Engine {

/// Named volumes in decibels, which the game sets and groups listen to. -80 dB and below is silence.
class AudioMixer final : public Asset {
public:
    static void Describe(TypeBuilder<AudioMixer>& type);

    /// False, with a warning, when the mixer has no such volume.
    bool SetFloat(const std::string& name, float decibels);
    std::optional<float> GetFloat(const std::string& name) const;

private:
    OrderedMap<std::string, float> _volumes;
};

/// A channel that sources play through, turned up and down by one of a mixer's volumes.
class AudioMixerGroup final : public Asset {
public:
    static void Describe(TypeBuilder<AudioMixerGroup>& type);

    /// The factor by which it scales samples.
    float Gain() const;

    void Validate(DataCheck& check) override;

private:
    Handle<AudioMixer> _mixer;
    std::string _volume;
};

} // namespace Engine
