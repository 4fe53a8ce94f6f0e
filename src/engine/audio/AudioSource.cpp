/*
 * Holds the playing flag and leaves voices to AudioSystem; Play stops first, so a source has at
 * most one live playback.
 */
#include "engine/audio/AudioSource.h"

#include "base/PerRun.h"
#include "engine/audio/AudioSystem.h"

#include <utility>

namespace Engine {

void AudioSource::Play(float delay) {
    Stop();
    if (!Clip || !IsActiveAndEnabled())
        return;
    _isPlaying = true;
    PerRun<AudioSystem>().Start(*this, delay);
}

void AudioSource::Stop() {
    if (std::exchange(_isPlaying, false))
        PerRun<AudioSystem>().Stop(*this);
}

} // namespace Engine
