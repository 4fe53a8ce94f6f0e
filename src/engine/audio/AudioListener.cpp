/*
 * Keeps no state of its own: pausing, the mix event and the list of enabled listeners live in the
 * run's AudioSystem, which takes the list's last entry as the ears.
 */
#include "engine/audio/AudioListener.h"

#include "base/PerRun.h"
#include "engine/audio/AudioSystem.h"

namespace Engine {

void AudioListener::SetPaused(bool paused) {
    PerRun<AudioSystem>().IsPaused = paused;
}

bool AudioListener::IsPaused() {
    return PerRun<AudioSystem>().IsPaused;
}

Event<std::span<const float>>& AudioListener::Heard() {
    return PerRun<AudioSystem>().Heard;
}

void AudioListener::OnEnable() {
    PerRun<AudioSystem>().Listeners.push_back(this);
}

void AudioListener::OnDisable() {
    PerRun<AudioSystem>().Listeners.Remove(this);
}

} // namespace Engine
