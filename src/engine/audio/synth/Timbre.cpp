/*
 * Synthesises a single note as mono samples. RenderNote works in short blocks: it takes the pitch
 * at the block's end, lets each oscillator add its wave, sends the sum through the filter and
 * finally applies the envelope. Oscillators and filters carry their state from block to block, so
 * the blocks join without a seam. They are created afresh for each note, which makes equal
 * arguments give equal samples.
 */
#include "engine/audio/synth/Timbre.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

namespace Engine::Synth {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float SampleTime = 1.f / SampleRate;
// Stays below half the sample rate, where the tangent in `Filter::Tune` would grow without limit.
constexpr float HighestFrequency = 0.45f * SampleRate;
/// Pitch, envelope and cutoff are worked out once for this many samples.
constexpr size_t BlockSize = 32;

/// Rounds off the jump of a saw or square wave at phase 0, which would otherwise alias.
float EdgeCorrection(float phase, float step) {
    // The correction covers one sample on either side of the jump. At phase 0 it is -1, which
    // lifts a saw from -1 to 0, the middle of its jump.
    if (phase < step)
        return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step)
        return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

class RunningOscillator {
public:
    // `Decay` is the time in seconds in which the gain falls to a thousandth, or by 60 dB; 0 or
    // less means no decay.
    explicit RunningOscillator(const Oscillator& oscillator)
        : _wave(oscillator.Wave), _ratio(oscillator.Ratio), _gain(oscillator.Gain),
          _fade(oscillator.Decay > 0 ? std::pow(0.001f, SampleTime / oscillator.Decay) : 1) {}

    void AddTo(std::span<float> block, float noteFrequency) {
        const float frequency = noteFrequency * _ratio;
        // Skips partials that have faded out or would lie too high to be sampled properly. Noise
        // has no pitch and is exempt. A skipped block leaves phase and gain where they were.
        if (_gain < 1e-5f || (frequency > HighestFrequency && _wave != Wave::Noise))
            return;
        const float step = frequency * SampleTime;
        for (float& sample : block) {
            sample += _gain * Sample(step);
            _gain *= _fade;
            _phase += step;
            // One subtraction is enough for the pitched waves, whose step is at most 0.45.
            if (_phase >= 1)
                _phase -= 1;
        }
    }

private:
    float Sample(float step) {
        switch (_wave) {
        case Wave::Sine:
            return std::sin(2 * Pi * _phase);
        case Wave::Triangle:
            return 1 - 4 * std::abs(_phase - 0.5f);
        case Wave::Saw:
            return 2 * _phase - 1 - EdgeCorrection(_phase, step);
        case Wave::Square:
            // A square jumps up at phase 0 and down at 0.5. The second correction is the same
            // curve moved by half a period, with its sign reversed.
            return (_phase < 0.5f ? 1.f : -1.f) + EdgeCorrection(_phase, step) -
                   EdgeCorrection(_phase < 0.5f ? _phase + 0.5f : _phase - 0.5f, step);
        case Wave::Noise:
            break;
        }
        // The fixed seed gives the same noise for each note. The low 8 bits, the least random ones
        // of such a generator, are dropped, and the other 24 are mapped to -1 up to just below 1.
        _noise = _noise * 1664525u + 1013904223u;
        return static_cast<float>(_noise >> 8) / (1 << 23) - 1;
    }

    Wave _wave;
    float _ratio;
    float _gain;
    float _fade;
    float _phase = 0;
    uint32_t _noise = 22222;
};

/// A state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    void Tune(float cutoff, float resonance) {
        _g = std::tan(Pi * std::clamp(cutoff, 20.f, HighestFrequency) * SampleTime);
        _damping = 1 / std::max(resonance, 0.1f);
        // Solves the filter's feedback within the same sample, so Process needs no extra delay.
        // The state in `_band` and `_low` is left alone, which lets the cutoff move in mid-note.
        _scale = 1 / (1 + _g * (_g + _damping));
    }

    float Process(float input, FilterType type) {
        const float high = (input - (_damping + _g) * _band - _low) * _scale;
        const float band = _g * high + _band;
        const float low = _g * band + _low;
        _band = band + _g * high;
        _low = low + _g * band;
        // Scaling the band by the damping gives a gain of 1 at its centre, whatever the resonance.
        return type == FilterType::LowPass ? low : type == FilterType::HighPass ? high : band * _damping;
    }

private:
    float _g = 0;
    float _damping = 1;
    float _scale = 1;
    float _band = 0;
    float _low = 0;
};

/// The two lowest resonances of a small mouth, in hertz.
std::array<float, 2> Formants(char vowel) {
    switch (vowel) {
    case 'e':
        return {560, 2100};
    case 'i':
        return {370, 2600};
    case 'o':
        return {540, 950};
    case 'u':
        return {390, 850};
    default:
        return {880, 1400};
    }
}

class ToneShaper {
public:
    void Shape(std::span<float> block, const Timbre& timbre, char vowel, float frequency, float time, float progress) {
        if (timbre.Filter == FilterType::None)
            return;
        if (timbre.Filter != FilterType::Vowel) {
            // The cutoff is a multiple of the note's frequency, and the sweep is in octaves over
            // the whole note. At 220 Hz, a cutoff of 4 with a sweep of -2 moves from 880 Hz to 220
            // Hz.
            _first.Tune(frequency * timbre.Cutoff * std::exp2(timbre.Sweep * progress), timbre.Resonance);
            for (float& sample : block)
                sample = _first.Process(sample, timbre.Filter);
            return;
        }
        // The mouth opens as the syllable begins, which the ear takes for a consonant.
        const float opening = 1 - 0.5f * std::exp(-time / 0.02f);
        const auto [low, high] = Formants(vowel);
        // Both resonances start at about half their frequency and have reached 82 % of it after
        // 0.02 s.
        _first.Tune(low * opening, timbre.Resonance);
        _second.Tune(high * opening, timbre.Resonance);
        for (float& sample : block) {
            sample =
                _first.Process(sample, FilterType::BandPass) + 0.7f * _second.Process(sample, FilterType::BandPass);
        }
    }

private:
    Filter _first;
    Filter _second;
};

float Envelope(const Timbre& timbre, float time, float held) {
    const float attack = std::min(1.f, time / std::max(timbre.Attack, SampleTime));
    // Stays at 1 while the note is held, then falls to 0. It is squared below, so halfway through
    // the release a quarter of the level is left. The lower bounds on both times prevent a
    // division by zero.
    const float release = std::clamp(1 - (time - held) / std::max(timbre.Release, SampleTime), 0.f, 1.f);
    const float tremolo = 1 - timbre.Tremolo * (0.5f - 0.5f * std::cos(2 * Pi * timbre.Rate * time));
    return attack * release * release * tremolo;
}

float Frequency(const Timbre& timbre, const Note& note, float time, float held) {
    // A glide arrives when the held part ends, and the release stays on the end pitch. The bend
    // starts `Bend` semitones off and has shrunk to about 5 % after `BendTime`.
    const float pitch = std::lerp(note.Pitch, note.EndPitch, std::min(1.f, time / held)) +
                        timbre.Bend * std::exp(-3 * time / std::max(timbre.BendTime, SampleTime)) +
                        timbre.Vibrato * std::sin(2 * Pi * timbre.Rate * time);
    // Pitch 69 is the A at 440 Hz; middle C, at 60, comes to about 261.6 Hz.
    return 440 * std::exp2((pitch - 69) / 12);
}

} // namespace

std::vector<float> RenderNote(const Timbre& timbre, const Note& note, float secondsPerStep) {
    const float held = note.Length * secondsPerStep;
    const float duration = held + std::max(timbre.Release, 0.f);
    std::vector<float> samples(static_cast<size_t>(duration * SampleRate));
    std::vector<RunningOscillator> oscillators(timbre.Oscillators.begin(), timbre.Oscillators.end());
    ToneShaper shaper;
    float level = 0;
    for (size_t start = 0; start < samples.size(); start += BlockSize) {
        const std::span block = std::span(samples).subspan(start, std::min(BlockSize, samples.size() - start));
        // The end of the block, because the level below arrives at its new value there. This also
        // keeps the time above 0.
        const float time = static_cast<float>(start + block.size()) * SampleTime;
        const float frequency = Frequency(timbre, note, time, held);
        for (RunningOscillator& oscillator : oscillators)
            oscillator.AddTo(block, frequency);
        shaper.Shape(block, timbre, note.Vowel, frequency, time, time / duration);
        // A straight ramp from the previous level avoids audible steps between blocks. The first
        // one starts from silence, so even the shortest attack is spread over a block.
        const float slope = (Envelope(timbre, time, held) - level) / static_cast<float>(block.size());
        for (float& sample : block) {
            level += slope;
            sample *= level;
        }
    }
    return samples;
}

} // namespace Engine::Synth
