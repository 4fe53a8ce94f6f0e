/*
 * Opens OpenAL on the sound card, or on a loopback device that mixes into memory when no card is
 * wanted or found. `_hasSoundCard` records which: with a card `Advance` returns nothing, and
 * without one the caller's `Advance` calls drive the mixer.
 */
#include "engine/audio/AudioDevice.h"

#include "base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <dlfcn.h>

namespace Engine {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void AudioDevice::QuietenDrivers() {
    // The final 0 keeps a level that the environment already sets.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Looked up at run time, so the program need not link to ALSA and the step is skipped where it
    // is not loaded.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(AlsaHandler)>(setHandler)(IgnoreAlsaError);
}

AudioDevice::AudioDevice(bool wantsSoundCard) {
    if (wantsSoundCard) {
        _hasSoundCard = Open(alcOpenDevice(nullptr), std::array{ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (_hasSoundCard)
            return;
        Log::Warning("[Audio] No sound card was found; the game runs silent");
    }
    // Pairs of name and value, ended by 0. Stereo floats must match the buffer that `Advance`
    // fills.
    constexpr std::array Format{ALC_FREQUENCY,
                                SampleRate, //
                                ALC_FORMAT_CHANNELS_SOFT,
                                ALC_STEREO_SOFT, //
                                ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT, //
                                ALC_HRTF_SOFT,
                                ALC_FALSE,
                                0};
    if (!Open(alcLoopbackOpenDeviceSOFT(nullptr), Format))
        throw InvalidOperationError("Cannot start the audio mixer");
}

AudioDevice::~AudioDevice() {
    // The context is released before it is destroyed, and destroyed before its device is closed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

// Takes over `device`: it is closed here on failure, and by the destructor on success. A null
// device counts as failure.
bool AudioDevice::Open(ALCdevice* device, std::span<const int> attributes) {
    if (!device)
        return false;
    _context = alcCreateContext(device, attributes.data());
    if (!_context) {
        alcCloseDevice(device);
        return false;
    }
    _device = device;
    // The distance model is a setting of the current context, so this must come first.
    alcMakeContextCurrent(_context);
    alDistanceModel(AL_NONE); // Sources work out their own attenuation.
    return true;
}

std::span<const float> AudioDevice::Advance(float seconds) {
    if (_hasSoundCard)
        return {};
    // The fraction of a frame is carried over: two calls that each owe 735.5 frames render 735,
    // then 736.
    _owedFrames += static_cast<double>(seconds) * SampleRate;
    const auto frames = static_cast<int>(_owedFrames);
    _owedFrames -= frames;
    // Two floats for each frame. The returned span views this buffer, so it holds until the next
    // call.
    _mix.resize(2 * static_cast<size_t>(frames));
    if (frames > 0)
        alcRenderSamplesSOFT(_device, _mix.data(), frames);
    return _mix;
}

} // namespace Engine
