#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;

/// Plays one clip. Its settings may change at any time, and are heard from the end of the frame on.
class AudioSource final : public Component {
public:
    /// Starts `Clip` from its beginning, after a delay in seconds.
    void Play(float delay = 0);
    void Stop();

    /// Also while it is delayed, paused or waiting for its clip.
    bool IsPlaying() const { return _isPlaying; }

    Handle<AudioClip> Clip;
    Handle<AudioMixerGroup> MixerGroup;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    bool IgnoreListenerPause = false;

    /// From 0 (2-D) to 1: how far direction and distance count. The volume falls linearly between the two distances.
    float SpatialBlend = 0;
    float MinDistance = 1;
    float MaxDistance = 500;

private:
    friend class AudioSystem;

    void OnDisable() override { Stop(); }

    bool _isPlaying = false;
};

} // namespace Engine
