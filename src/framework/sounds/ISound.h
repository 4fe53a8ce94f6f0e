#pragma once

#include "base/Handle.h"

namespace Engine {
class AudioClip;
class AudioMixerGroup;
} // namespace Engine

namespace HVUtils::Sounds {

/// Limits how many of its sounds play at once. Groups with the same id share one count.
struct ISoundGroup {
    virtual ~ISoundGroup() = default;

    virtual int GetMaxConcurrentSounds() const = 0;
    virtual std::string GetId() const = 0;
};

/// How to play a sound. Clip, pitch and delay may differ each time they are asked for.
struct ISound {
    virtual ~ISound() = default;

    virtual Handle<Engine::AudioClip> GetAudioClip() const = 0;
    virtual float GetPitch() const = 0;
    virtual float GetDelay() const = 0;
    virtual Handle<Engine::AudioMixerGroup> GetMixedGroup() const = 0;
    virtual bool IsOnLoop() const = 0;
    virtual float GetVolumeModifier() const = 0;
    /// The second from which a loop repeats after its first pass; 0 repeats all of it.
    virtual float GetStartTrimTime() const = 0;
    virtual bool ShouldIgnoreListenerPause() const = 0;
    virtual Handle<ISoundGroup> GetGroup() const = 0;
    virtual std::string GetName() const = 0;
    /// What log lines point at; may be null.
    virtual const Trackable* GetContext() const = 0;
};

} // namespace HVUtils::Sounds
