#pragma once

#include <span>
#include <vector>

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace Engine {

/// Where the mix goes: to the sound card, or nowhere. Without a card the mix advances only through `Advance`, so sounds
/// still start and end on time, and tests can listen to it.
class AudioDevice {
public:
    static constexpr int SampleRate = 44100;

    /// Keeps the drivers from filling standard error when there is no card. Call it before other threads start.
    static void QuietenDrivers();

    /// Falls back to silence, with one warning, when the card is wanted and missing.
    explicit AudioDevice(bool wantsSoundCard);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;

    bool HasSoundCard() const { return _hasSoundCard; }

    /// Mixes the next stretch of time and returns it as interleaved stereo; nothing if a sound card does the mixing.
    std::span<const float> Advance(float seconds);

private:
    bool Open(ALCdevice_struct* device, std::span<const int> attributes);

    ALCdevice_struct* _device = nullptr;
    ALCcontext_struct* _context = nullptr;
    bool _hasSoundCard = false;
    double _owedFrames = 0;
    std::vector<float> _mix;
};

} // namespace Engine
