#pragma once

#include "base/Event.h"
#include "base/Handle.h"
#include "base/List.h"
#include "engine/audio/AudioDevice.h"

#include <future>
#include <unordered_map>

namespace Engine {

class AudioClip;
class AudioListener;
class AudioSource;

/// Gives each playing source a voice of the device, and keeps the two in step once a frame. For the audio types only.
class AudioSystem final : public Trackable {
public:
    AudioSystem();
    ~AudioSystem() override;

    void Start(AudioSource& source, float delay);
    void Stop(const AudioSource& source);

    bool IsPaused = false;
    List<Handle<AudioListener>> Listeners;
    Event<std::span<const float>> Heard;

private:
    struct Playback {
        Handle<AudioSource> Source;
        Handle<AudioClip> Clip;
        float Delay = 0;
        unsigned Voice = 0; ///< 0 until it sounds.
    };

    struct Buffer {
        unsigned Id = 0;
        std::future<void> Upload;
    };

    void Update();
    void Advance(Playback& playback, float seconds);
    void ApplySettings(const Playback& playback) const;
    void RemoveFinished();
    /// 0 while the clip is being synthesised or copied.
    unsigned BufferOf(const Handle<AudioClip>& clip);
    void FreeUnusedBuffers();

    std::future<std::unique_ptr<AudioDevice>> _openingDevice;
    std::unique_ptr<AudioDevice> _device;
    std::vector<Playback> _playbacks;
    std::unordered_map<Handle<AudioClip>, Buffer> _buffers;
};

} // namespace Engine
