/*
 * Describes clips and instruments to data, and turns a clip's recipe into samples on a worker
 * thread. `OnLoaded` works out the length and channels from the score without rendering it, and
 * `Validate` relies on those numbers, so it must come after. `Load` starts the rendering and can
 * be polled; `SharedSamples` waits for the result and keeps it. Both change `_samples` and
 * `_synthesis` from const methods without a lock, so calls on one clip must not overlap.
 */
#include "engine/audio/AudioClip.h"

#include "base/Quote.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/tasks/Future.h"

#include <thread>

// Must stand before the `Describe` functions below, whose `Field` calls instantiate the codec for
// a phrase.
template <>
struct DataCodec<Engine::Synth::Phrase> {
    static void Read(Engine::Synth::Phrase& phrase, const DataNode& node, DataReader&) {
        try {
            phrase = Engine::Synth::ParseNotes(node.Text());
        } catch (const FormatError& error) {
            // The parser knows nothing of files, so its error is raised again through the node,
            // which knows its place.
            node.Fail("{}", error.what());
        }
    }

    static void Copy(Engine::Synth::Phrase& to, const Engine::Synth::Phrase& from, const CloneMap&) { to = from; }
};

namespace Engine {

// In seconds, as `Length` is.
constexpr float LongestRecipe = 300;

void Synth::Oscillator::Describe(TypeBuilder<Oscillator>& type) {
    type.Field("Wave", &Oscillator::Wave);
    type.Field("Ratio", &Oscillator::Ratio);
    type.Field("Gain", &Oscillator::Gain);
    type.Field("Decay", &Oscillator::Decay);
}

void Instrument::Describe(TypeBuilder<Instrument>& type) {
    type.Field("Oscillators", &Instrument::Oscillators).Required();
    type.Field("Attack", &Instrument::Attack);
    type.Field("Release", &Instrument::Release);
    type.Field("Bend", &Instrument::Bend);
    type.Field("BendTime", &Instrument::BendTime);
    type.Field("Vibrato", &Instrument::Vibrato);
    type.Field("Tremolo", &Instrument::Tremolo);
    type.Field("Rate", &Instrument::Rate);
    type.Field("Filter", &Instrument::Filter);
    type.Field("Cutoff", &Instrument::Cutoff);
    type.Field("Sweep", &Instrument::Sweep);
    type.Field("Resonance", &Instrument::Resonance);
}

void AudioClip::Track::Describe(TypeBuilder<Track>& type) {
    type.Field("Instrument", &Track::Instrument).Required();
    type.Field("Notes", &Track::Phrase);
    type.Field("Say", &Track::Say);
    type.Field("Repeat", &Track::Repeat).AtMost(1000);
    type.Field("Transpose", &Track::Transpose);
    type.Field("Volume", &Track::Volume);
    type.Field("Pan", &Track::Pan);
}

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Field("Tracks", &AudioClip::_tracks).Required();
    type.Field("Step", &AudioClip::_step);
    type.Field("Reverb", &AudioClip::_reverb);
    type.Field("Loop", &AudioClip::_loop);
}

// One rendering in progress. The task owns its copy of the score, so the worker does not touch the
// clip.
struct AudioClip::Synthesis {
    explicit Synthesis(Synth::Score score) {
        std::packaged_task<std::vector<float>(std::stop_token)> render(
            [score = std::move(score)](std::stop_token stop) { return score.Render(stop); });
        // The future must be taken before the task is moved into the thread.
        Samples = render.get_future();
        // `std::jthread` hands its own stop token to the task, which passes it to `Render`.
        Worker = std::jthread(std::move(render));
    }

    std::future<std::vector<float>> Samples;
    // Declared last, so it is destroyed first: that requests a stop and joins the thread, and
    // dropping a clip in mid-synthesis waits for `Render` to return.
    std::jthread Worker;
};

AudioClip::AudioClip() = default;

// Defined here because destroying `_synthesis` needs the complete `Synthesis`.
AudioClip::~AudioClip() = default;

Handle<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels, int frequency) {
    // Five samples cannot be stereo, as 5 % 2 leaves 1. An empty list passes and gives a clip of
    // no frames.
    if (channels < 1 || channels > 2 || frequency <= 0 || std::ssize(samples) % channels != 0)
        throw ArgumentError(Format("{} is neither mono nor stereo audio", Quote(name)));
    const Handle<AudioClip> clip = CreateAsset<AudioClip>(std::move(name));
    // 1000 stereo samples make 500 frames. The size is read before the vector is moved away below.
    clip->_frames = static_cast<int>(samples.size()) / channels;
    clip->_channels = channels;
    clip->_frequency = frequency;
    // With samples present, `Load` answers true at once and no synthesis starts.
    clip->_samples = std::make_shared<std::vector<float>>(std::move(samples));
    return clip;
}

bool AudioClip::Load() const {
    if (_samples)
        return true;
    if (!_synthesis)
        _synthesis = std::make_unique<Synthesis>(MakeScore());
    return HasResult(_synthesis->Samples);
}

std::shared_ptr<const std::vector<float>> AudioClip::SharedSamples() const {
    if (!_samples) {
        Load();
        // `get` blocks until the worker is done. `_synthesis` is emptied first, so if the
        // rendering threw, the error reaches the caller and a later call starts afresh.
        _samples = std::make_shared<std::vector<float>>(std::exchange(_synthesis, nullptr)->Samples.get());
    }
    return _samples;
}

void AudioClip::OnLoaded() {
    const Synth::Score score = MakeScore();
    _frames = score.Frames();
    _channels = score.Channels();
}

void AudioClip::Validate(DataCheck& check) {
    if (_frames <= 0 || _step <= 0 || Length() > LongestRecipe)
        check.Error("The clip {} must have notes and last at most {} seconds", Quote(Name()), LongestRecipe);
    // In a loop, a track of 16 steps repeated twice matches one of 32 played once. The tolerance
    // absorbs rounding in the float lengths.
    const auto steps = [](const Track& track) { return track.Phrase.Length * static_cast<float>(track.Repeat); };
    for (const Track& track : _tracks)
        if (_loop && std::abs(steps(track) - steps(_tracks.front())) > 0.001f)
            check.Error("The loop {} has tracks of {} and of {} steps", Quote(Name()), steps(_tracks.front()),
                        steps(track));
}

Synth::Score AudioClip::MakeScore() const {
    Synth::Score score{{}, _step, _reverb, _loop};
    for (const Track& authored : _tracks) {
        // A track without an instrument has no timbre to play and is left out of the score.
        if (!authored.Instrument)
            continue;
        // Copies just the `Synth::Track` part of the authored track; the timbre and any spoken
        // text are filled in next.
        Synth::Track& track = score.Tracks.emplace_back(authored);
        track.Timbre = *authored.Instrument;
        if (!authored.Say.empty())
            track.Phrase = Synth::Babble(authored.Say);
    }
    return score;
}

} // namespace Engine
