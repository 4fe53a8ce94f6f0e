/*
 * Registers the audio types and subscribes QuietenDrivers to the start of a run, ahead of the
 * thread that Start launches to open a device.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioClip, AudioListener, AudioMixer, AudioMixerGroup, Instrument>();
    types.RunStarting.Subscribe(AudioDevice::QuietenDrivers);
}

} // namespace Engine
