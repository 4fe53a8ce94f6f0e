#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/synth/Score.h"

#include <span>

namespace Engine {

/// A timbre that the recipes of clips share.
class Instrument final : public Asset, public Synth::Timbre {
public:
    static void Describe(TypeBuilder<Instrument>& type);
};

/// Sound as samples. A clip from data is a recipe: its length is known from the start, and its samples are synthesised
/// on another thread when it is first played.
class AudioClip final : public Asset {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    /// A clip of the given interleaved samples.
    static Handle<AudioClip> Create(std::string name, std::vector<float> samples, int channels, int frequency);

    AudioClip();
    ~AudioClip() override;

    int Frames() const { return _frames; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    /// In seconds.
    float Length() const { return static_cast<float>(_frames) / static_cast<float>(_frequency); }

    /// Starts the synthesis if need be, and tells whether it is done.
    bool Load() const;

    /// Interleaved. Waits for the synthesis.
    std::span<const float> Samples() const { return *SharedSamples(); }
    /// The same, for a thread that may outlive the clip.
    std::shared_ptr<const std::vector<float>> SharedSamples() const;

    void OnLoaded() override;
    void Validate(DataCheck& check) override;

private:
    struct Track : Synth::Track {
        static void Describe(TypeBuilder<Track>& type);

        Handle<Engine::Instrument> Instrument;
        std::string Say;
    };

    struct Synthesis;

    Synth::Score MakeScore() const;

    List<Track> _tracks;
    float _step = 0.1f;
    float _reverb = 0;
    bool _loop = false;

    int _frames = 0;
    int _channels = 1;
    int _frequency = Synth::SampleRate;
    mutable std::shared_ptr<const std::vector<float>> _samples;
    mutable std::unique_ptr<Synthesis> _synthesis;
};

} // namespace Engine
