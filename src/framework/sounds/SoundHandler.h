#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/sounds/ISound.h"

namespace HVUtils::Sounds {

/// One started sound. It may be kept after the sound has ended: setters then do nothing, and the getters of the
/// source's settings throw once the manager has removed it.
class SoundHandler {
public:
    explicit SoundHandler(Handle<Engine::AudioSource> source) : Source(source) {}

    void Stop();
    bool IsActive() const;
    /// Of the clip, in seconds; 0 once the sound is removed.
    float Length() const;

    float Pitch() const { return Source->Pitch; }
    float Volume() const { return Source->Volume; }
    bool IsLooped() const { return Source->Loop; }
    bool IgnoreListenerPause() const { return Source->IgnoreListenerPause; }
    Handle<Engine::AudioMixerGroup> MixerGroup() const { return Source->MixerGroup; }

    void SetPitch(float pitch) { Set(&Engine::AudioSource::Pitch, pitch); }
    void SetVolume(float volume) { Set(&Engine::AudioSource::Volume, volume); }
    void SetLooped(bool looped) { Set(&Engine::AudioSource::Loop, looped); }
    void SetIgnoreListenerPause(bool ignore) { Set(&Engine::AudioSource::IgnoreListenerPause, ignore); }
    void SetMixerGroup(Handle<Engine::AudioMixerGroup> group) { Set(&Engine::AudioSource::MixerGroup, group); }

    /// Makes the sound 3-D, following the object.
    void AttachToObject(Handle<Transform> transform, float spatialBlend, float minDistance, float maxDistance);
    Handle<Transform> AttachedTo() const { return _attachedTo; }

    const Handle<Engine::AudioSource> Source;
    Handle<ISoundGroup> Group;

private:
    friend class SoundManager;

    template <class T>
    void Set(T Engine::AudioSource::*setting, T value) {
        if (IsActive())
            (*Source).*setting = value;
    }

    Handle<Transform> _attachedTo;
    /// Of a trimmed loop: the routine that waits for its first pass to end, and what it repeats from then on.
    Handle<RoutineRunner> _pendingRestart;
    Handle<Engine::AudioClip> _trimmedClip;
};

} // namespace HVUtils::Sounds
