/*
 * Holds the settings a sound is played with and hands them to SoundManager through ISound.
 * SoundDescription stores the fields and fixes most getters as final, so a stored SoundAsset and
 * an embedded Sound each supply just their own name, context and start trim time. Groups travel
 * along as a handle, and their id and limit decide whether another sound may start.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "framework/sounds/ISound.h"

namespace HVUtils::Sounds {

NAMED_ENUM(ClipType, Single = 0, Randomize = 1, Ordered = 2, Trimmer = 3);

class SoundGroupAsset final : public Asset, public ISoundGroup {
public:
    static void Describe(TypeBuilder<SoundGroupAsset>& type);

    int GetMaxConcurrentSounds() const override { return MaxSoundsInGroup; }
    std::string GetId() const override { return Name(); }

    // SoundManager counts running sounds under GetId(), so group assets with the same name share
    // one count.
    int MaxSoundsInGroup = 0;
};

/// What stored and embedded sounds have in common.
class SoundDescription : public ISound {
public:
    Handle<Engine::AudioClip> GetAudioClip() const final;
    float GetPitch() const final;
    float GetDelay() const final;
    Handle<Engine::AudioMixerGroup> GetMixedGroup() const final { return MixerGroup; }
    bool IsOnLoop() const final { return Loop; }
    float GetVolumeModifier() const final { return VolumeModifier; }
    bool ShouldIgnoreListenerPause() const final { return IgnoreListenerPause; }
    Handle<ISoundGroup> GetGroup() const final { return Group; }

    /// `Randomize` picks from `Clips`; every other type plays `Clip`.
    Sounds::ClipType ClipType = ClipType::Single;
    List<Handle<Engine::AudioClip>> Clips;
    Handle<Engine::AudioClip> Clip;
    bool Loop = false;
    Handle<Engine::AudioMixerGroup> MixerGroup;
    float VolumeModifier = 1;
    float Delay = 0;
    bool RandomizeDelay = false;
    float MaxAdditionalDelay = 0;
    bool IgnoreListenerPause = false;
    Handle<SoundGroupAsset> Group;
    float Pitch = 1;
    bool RandomizePitch = false;
    float MaxPitchShift = 0.05f;
};

class SoundAsset final : public Asset, public SoundDescription {
public:
    static void Describe(TypeBuilder<SoundAsset>& type);

    // Zero for every type but Trimmer, which turns the later restart off because SoundManager asks
    // for a trim time above zero.
    float GetStartTrimTime() const override { return ClipType == ClipType::Trimmer ? StartTrimTime : 0; }
    std::string GetName() const override { return Name(); }
    const Trackable* GetContext() const override { return this; }

    void Validate(DataCheck& check) override;

    float StartTrimTime = 0;
};

/// A sound embedded in other data.
class Sound final : public SoundDescription {
public:
    static void Describe(TypeBuilder<Sound>& type);

    const List<Handle<Engine::AudioClip>>& GetAudioClips() const { return Clips; }
    // Serves as the trim time whatever ClipType says: on a looping sound with a longer clip, 2
    // makes the repeats begin two seconds in.
    float GetStartTrimTime() const override { return StartScheduledTime; }
    std::string GetName() const override;
    const Trackable* GetContext() const override;

    float StartScheduledTime = 0;
};

} // namespace HVUtils::Sounds
