/*
 * Renders a score into interleaved samples. Each track's notes are synthesised once per distinct
 * sound and added to separate channels, which are long enough for the last note and its echoes.
 * Render then adds reverberation to each channel, folds it into the clip's length and scales the
 * result to a common peak. A stop request is looked at between notes and between channels, so an
 * interrupted render still returns a buffer of full size.
 */
#include "engine/audio/synth/Score.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace Engine::Synth {
namespace {

constexpr float ReverbTail = 0.45f;
/// Every clip is scaled to this amplitude, so that volumes in data can be compared.
constexpr float Peak = 0.8f;

size_t ToFrames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

/// Until the last note and its reverberation have died away.
size_t SoundingFrames(const Score& score) {
    double seconds = 0;
    for (const Track& track : score.Tracks) {
        const double lastPass = static_cast<double>(track.Phrase.Length) * (track.Repeat - 1);
        for (const Note& note : track.Phrase.Notes) {
            seconds = std::max(seconds, (lastPass + note.Start + note.Length) * score.Step + track.Timbre.Release);
        }
    }
    return ToFrames(seconds + (score.Reverb > 0 ? ReverbTail : 0));
}

void MixInto(std::vector<float>& channel, size_t start, const std::vector<float>& note, float gain) {
    // Also keeps the subtraction below from wrapping around.
    if (start >= channel.size())
        return;
    const size_t count = std::min(note.size(), channel.size() - start);
    float* const target = channel.data() + start;
    const float* const source = note.data();
    for (size_t i = 0; i < count; ++i)
        target[i] += gain * source[i];
}

void MixTrack(std::vector<std::vector<float>>& channels, const Track& track, float step, const std::stop_token& stop) {
    // Music repeats few distinct notes many times, so each is rendered once.
    std::map<std::tuple<float, float, float, char>, std::vector<float>> rendered;
    for (Note note : track.Phrase.Notes) {
        if (stop.stop_requested())
            return;
        note.Pitch += track.Transpose;
        note.EndPitch += track.Transpose;
        // Start, velocity, volume and pan are missing from the key because they are applied while
        // mixing. An empty entry means that the note has yet to be rendered.
        std::vector<float>& samples = rendered[{note.Pitch, note.EndPitch, note.Length, note.Vowel}];
        if (samples.empty())
            samples = RenderNote(track.Timbre, note, step);
        for (int pass = 0; pass < track.Repeat; ++pass) {
            // Each start is worked out from the pass number instead of being summed up, so
            // rounding errors do not build up over many repeats.
            const size_t start = ToFrames((static_cast<double>(track.Phrase.Length) * pass + note.Start) * step);
            for (size_t side = 0; side < channels.size(); ++side) {
                // The squares of both gains add up to 2, which keeps the power even across the
                // room: the centre gives 1 and 1, far right gives 0 and about 1.41. A mono clip
                // has no panned track, so its gain is 1.
                const float panGain = std::sqrt(1 + std::clamp(side == 0 ? -track.Pan : track.Pan, -1.f, 1.f));
                MixInto(channels[side], start, samples, track.Volume * note.Velocity * panGain);
            }
        }
    }
}

/// Schroeder's reverberator: damped echoes side by side, then all-pass stages that smear them. The two sides of a
/// stereo clip differ in `spread`, which makes the room sound wide.
void AddReverb(std::vector<float>& channel, float amount, size_t spread) {
    const size_t count = channel.size();
    std::vector<float> wet(count);
    std::vector<float> line(count);
    constexpr float Inaudible = 1e-12f; // Keeps silence out of the slow subnormal range.
    for (size_t delay : {1123u, 1289u, 1427u, 1613u}) {
        delay += spread;
        float damped = 0;
        for (size_t i = 0; i < count; ++i) {
            // `line` needs no clearing between delays: the first `delay` samples read 0, and later
            // ones read what this pass has already written.
            const float echo = i >= delay ? line[i - delay] : 0;
            // A low-pass in the feedback path, so high tones die away sooner than low ones with
            // each echo.
            damped += 0.6f * (echo - damped);
            line[i] = channel[i] + 0.74f * damped + Inaudible;
            wet[i] += 0.25f * echo;
        }
    }
    for (size_t delay : {557u, 337u, 113u}) {
        delay += spread;
        for (size_t i = 0; i < count; ++i) {
            const float echo = i >= delay ? line[i - delay] : 0;
            line[i] = wet[i] + 0.5f * echo;
            // Feeding forward with the opposite sign of the feedback leaves the loudness of each
            // frequency unchanged and shifts just its timing.
            wet[i] = echo - 0.5f * line[i];
        }
    }
    const auto fadeFrames = static_cast<float>(ToFrames(ReverbTail / 4));
    // The echoes fade out over the last 0.11 s or so and reach 0 at the last sample, so that they
    // do not end in a click. The dry sound is not faded.
    for (size_t i = 0; i < count; ++i) {
        channel[i] += amount * wet[i] * std::min(1.f, static_cast<float>(count - 1 - i) / fadeFrames);
    }
}

void Normalise(std::vector<float>& samples) {
    float loudest = 0;
    for (const float sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    // Silence stays as it is, as scaling it would divide by zero. Both sides of a stereo clip
    // share one factor, which keeps their balance.
    if (loudest == 0)
        return;
    for (float& sample : samples)
        sample *= Peak / loudest;
}

} // namespace

int Score::Channels() const {
    return std::ranges::any_of(Tracks, [](const Track& track) { return track.Pan != 0; }) ? 2 : 1;
}

int Score::Frames() const {
    if (!Loop)
        return static_cast<int>(SoundingFrames(*this));
    // The longest track sets the loop, and shorter ones are silent after their last pass. 16 steps
    // of 0.1 s, repeated twice, last 3.2 s.
    double steps = 0;
    for (const Track& track : Tracks)
        steps = std::max(steps, static_cast<double>(track.Phrase.Length) * track.Repeat);
    return static_cast<int>(ToFrames(steps * Step));
}

std::vector<float> Score::Render(std::stop_token stop) const {
    const auto frames = static_cast<size_t>(Frames());
    const auto channelCount = static_cast<size_t>(Channels());
    std::vector<float> samples(frames * channelCount);
    if (frames == 0)
        return samples;

    std::vector channels(channelCount, std::vector<float>(SoundingFrames(*this)));
    for (const Track& track : Tracks)
        MixTrack(channels, track, Step, stop);
    for (size_t side = 0; side < channelCount && !stop.stop_requested(); ++side) {
        std::vector<float>& channel = channels[side];
        if (Reverb > 0)
            AddReverb(channel, Reverb, side * 23);
        // In a loop of 1000 frames, sample 1200 is added to frame 200, so the tail rings over the
        // beginning. Without looping both lengths are equal and the modulo changes nothing.
        for (size_t i = 0; i < channel.size(); ++i)
            samples[(i % frames) * channelCount + side] += channel[i];
    }
    Normalise(samples);
    return samples;
}

} // namespace Engine::Synth
