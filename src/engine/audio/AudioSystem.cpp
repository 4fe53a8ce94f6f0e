/*
 * Turns requests to play into OpenAL voices, once a frame after LateUpdate is raised. Start queues
 * a playback and has the device opened on a thread of its own; until that is ready, Update leaves
 * the queue alone. Each update then drops what has ended, brings the remaining voices in line with
 * their sources, and mixes by hand if there is no sound card. Clips share one buffer for all their
 * voices, filled on first use and freed once the clip is gone.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/os/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tasks/Future.h"

#include <AL/alext.h>
#include <thread>

namespace Engine {
namespace {

/// A longer clip is copied to the device on another thread, and never waited for.
constexpr float ShortClipSeconds = 10;

/// Headless runs wait for what takes only a moment, so that what happens in which frame is repeatable.
bool MayWait() {
    return Application::GetSettings().Headless;
}

int StateOf(unsigned voice) {
    int state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state;
}

struct Placement {
    float Gain = 1;
    float Pan = 0;
};

Placement Place(const AudioSource& source, const Transform& ears) {
    const Vec3 offset = source.GetTransform().Position() - ears.Position();
    const float distance = glm::length(offset);
    // The lower bound avoids a division by zero when both distances are equal. With distances 1
    // and 500, a source 250.5 away has a roll-off of 0.5, and so half its volume at full blend.
    const float range = std::max(source.MaxDistance - source.MinDistance, 1e-3f);
    const float rollOff = std::clamp((distance - source.MinDistance) / range, 0.f, 1.f);
    const float side = distance > 0 ? glm::dot(offset, ears.Right()) / distance : 0;
    const float blend = std::clamp(source.SpatialBlend, 0.f, 1.f);
    return {1 - blend * rollOff, blend * std::clamp(side, -1.f, 1.f)};
}

} // namespace

AudioSystem::AudioSystem() {
    FrameLoop::On(Phase::LateUpdate).Subscribe({this, &AudioSystem::Update});
}

AudioSystem::~AudioSystem() {
    // Voices go first, because OpenAL refuses to delete a buffer that a voice still uses. The wait
    // below keeps an upload from writing to a deleted buffer.
    for (const Playback& playback : _playbacks)
        if (playback.Voice)
            alDeleteSources(1, &playback.Voice);
    for (const auto& [clip, buffer] : _buffers) {
        buffer.Upload.wait();
        alDeleteBuffers(1, &buffer.Id);
    }
}

void AudioSystem::Start(AudioSource& source, float delay) {
    source.Clip->Load();
    if (!_device && !_openingDevice.valid()) {
        std::promise<std::unique_ptr<AudioDevice>> opened;
        _openingDevice = opened.get_future();
        // Detached, because a sound server that never answers would otherwise keep the game from ending.
        std::thread([opened = std::move(opened), wantsSoundCard = !Application::GetSettings().Headless]() mutable {
            try {
                opened.set_value(std::make_unique<AudioDevice>(wantsSoundCard));
            } catch (...) {
                // The exception travels through the future and is thrown again by `get` in Update,
                // on the thread that runs the frame.
                opened.set_exception(std::current_exception());
            }
        }).detach();
    }
    _playbacks.push_back({source, source.Clip, delay});
}

// Clears the link and leaves the entry to RemoveFinished, which frees the voice. A source
// restarted at once therefore gets a new entry beside its old one.
void AudioSystem::Stop(const AudioSource& source) {
    for (Playback& playback : _playbacks)
        if (playback.Source == &source)
            playback.Source = nullptr;
}

void AudioSystem::Update() {
    if (_openingDevice.valid() && (MayWait() || HasResult(_openingDevice)))
        _device = _openingDevice.get();
    if (!_device)
        return;
    const float seconds = std::min(Time::UnscaledDelta(), Time::MaxDelta);
    // Drops entries whose source is gone, since Advance uses the source unchecked. The second
    // call, after the mix, lets sources whose sound has just ended report so in this frame.
    RemoveFinished();
    for (Playback& playback : _playbacks)
        Advance(playback, seconds);
    if (!_device->HasSoundCard())
        Heard.Raise(_device->Advance(seconds));
    RemoveFinished();
    FreeUnusedBuffers();
}

void AudioSystem::Advance(Playback& playback, float seconds) {
    if (Application::IsPaused() || (IsPaused && !playback.Source->IgnoreListenerPause)) {
        if (playback.Voice)
            alSourcePause(playback.Voice);
        return;
    }
    // The frame that uses up the delay stays silent too: 0.05 s at 0.02 s a frame leaves 0.03,
    // 0.01 and -0.01, and the voice starts in the fourth update.
    if (playback.Delay > 0) {
        playback.Delay -= seconds;
        return;
    }
    if (!playback.Voice) {
        const unsigned buffer = BufferOf(playback.Clip);
        if (!buffer)
            return;
        alGenSources(1, &playback.Voice);
        alSourcei(playback.Voice, AL_BUFFER, static_cast<int>(buffer));
        alSourcei(playback.Voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    ApplySettings(playback);
    // Playing a voice that already plays would restart it from the beginning, and a stopped one
    // must stay stopped for RemoveFinished to find.
    if (const int state = StateOf(playback.Voice); state == AL_INITIAL || state == AL_PAUSED)
        alSourcePlay(playback.Voice);
}

void AudioSystem::ApplySettings(const Playback& playback) const {
    const AudioSource& source = *playback.Source;
    const bool isSpatial = source.SpatialBlend > 0 && !Listeners.empty();
    const auto [gain, pan] = isSpatial ? Place(source, Listeners.back()->GetTransform()) : Placement();
    const float groupGain = source.MixerGroup ? source.MixerGroup->Gain() : 1;
    // OpenAL rejects a negative gain and a pitch of zero or less, hence the lower bounds.
    alSourcef(playback.Voice, AL_GAIN, std::max(source.Volume * groupGain * gain, 0.f));
    alSourcef(playback.Voice, AL_PITCH, std::max(source.Pitch, 0.01f));
    alSourcei(playback.Voice, AL_LOOPING, source.Loop);
    // The point lies on a unit circle around the ears, so panning does not change the distance: a
    // pan of 0.6 gives a depth of -0.8.
    alSource3f(playback.Voice, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
}

void AudioSystem::RemoveFinished() {
    std::erase_if(_playbacks, [](const Playback& playback) {
        // An entry without a voice is still delayed or waiting for its clip, and is kept.
        if (playback.Source && playback.Clip && (!playback.Voice || StateOf(playback.Voice) != AL_STOPPED))
            return false;
        if (playback.Source)
            playback.Source->_isPlaying = false;
        if (playback.Voice)
            alDeleteSources(1, &playback.Voice);
        return true;
    });
}

unsigned AudioSystem::BufferOf(const Handle<AudioClip>& clip) {
    if (const auto known = _buffers.find(clip); known != _buffers.end())
        return HasResult(known->second.Upload) ? known->second.Id : 0;
    const bool isShort = clip->Length() < ShortClipSeconds;
    if (!clip->Load() && !(isShort && MayWait()))
        return 0;

    Buffer& buffer = _buffers[clip];
    alGenBuffers(1, &buffer.Id);
    const int format = clip->Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    // The task shares ownership of the samples, so they outlive the clip if it goes during the
    // copy.
    const auto upload = [id = buffer.Id, format, samples = clip->SharedSamples(), frequency = clip->Frequency()] {
        alBufferData(id, format, samples->data(), static_cast<int>(samples->size() * sizeof(float)), frequency);
    };
    // A deferred task runs on this thread inside the `wait` below; a long clip returns 0 until a
    // later call finds its copy finished.
    buffer.Upload = std::async(isShort ? std::launch::deferred : std::launch::async, upload);
    if (!isShort)
        return 0;
    buffer.Upload.wait();
    return buffer.Id;
}

void AudioSystem::FreeUnusedBuffers() {
    std::erase_if(_buffers, [](const auto& entry) {
        const auto& [clip, buffer] = entry;
        // Destroying the future of an unfinished async task would block the frame. Update calls
        // RemoveFinished first, which takes the voices off a vanished clip's buffer.
        if (clip || !HasResult(buffer.Upload))
            return false;
        alDeleteBuffers(1, &buffer.Id);
        return true;
    });
}

} // namespace Engine
