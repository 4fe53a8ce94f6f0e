#include "framework/sounds/SoundAsset.h"

#include "base/Quote.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "framework/utils/RandomUtils.h"

namespace HVUtils::Sounds {
namespace {

template <class T>
void DescribeSharedFields(TypeBuilder<T>& type) {
    type.Field("ClipType", &T::ClipType);
    type.Field("Clips", &T::Clips);
    type.Field("Clip", &T::Clip);
    type.Field("Loop", &T::Loop);
    type.Field("MixerGroup", &T::MixerGroup);
    type.Field("VolumeModifier", &T::VolumeModifier);
    type.Field("Delay", &T::Delay);
    type.Field("RandomizeDelay", &T::RandomizeDelay);
    type.Field("MaxAdditionalDelay", &T::MaxAdditionalDelay);
    type.Field("IgnoreListenerPause", &T::IgnoreListenerPause);
    type.Field("Group", &T::Group);
    type.Field("Pitch", &T::Pitch);
    type.Field("RandomizePitch", &T::RandomizePitch);
    type.Field("MaxPitchShift", &T::MaxPitchShift);
}

} // namespace

void SoundGroupAsset::Describe(TypeBuilder<SoundGroupAsset>& type) {
    type.Field("MaxSoundsInGroup", &SoundGroupAsset::MaxSoundsInGroup);
}

Handle<Engine::AudioClip> SoundDescription::GetAudioClip() const {
    return ClipType == ClipType::Randomize ? RandomUtils::Choice(Clips) : Clip;
}

float SoundDescription::GetPitch() const {
    return RandomizePitch ? Random::Range(Pitch - MaxPitchShift, Pitch + MaxPitchShift) : Pitch;
}

float SoundDescription::GetDelay() const {
    return RandomizeDelay ? Delay + Random::Fraction() * MaxAdditionalDelay : Delay;
}

void SoundAsset::Describe(TypeBuilder<SoundAsset>& type) {
    DescribeSharedFields(type);
    type.Field("StartTrimTime", &SoundAsset::StartTrimTime);
}

void SoundAsset::Validate(DataCheck& check) {
    if (ClipType == ClipType::Randomize && Clips.empty())
        check.Error("The sound {} has no Clips to pick from", Quote(Name()));
}

void Sound::Describe(TypeBuilder<Sound>& type) {
    DescribeSharedFields(type);
    type.Field("StartScheduledTime", &Sound::StartScheduledTime);
}

std::string Sound::GetName() const {
    return Clip ? Clip->Name() : "";
}

const Trackable* Sound::GetContext() const {
    return Clip.Get();
}

} // namespace HVUtils::Sounds
