#pragma once

#include <vector>

#include "base/Enum.h"
#include "base/List.h"
#include "engine/audio/synth/Notation.h"

template <class T>
class TypeBuilder;

namespace Engine::Synth {

constexpr int SampleRate = 44100;

NAMED_ENUM(Wave, Sine, Triangle, Square, Saw, Noise);
NAMED_ENUM(FilterType, None, LowPass, BandPass, HighPass, Vowel);

struct Oscillator {
    static void Describe(TypeBuilder<Oscillator>& type);

    Synth::Wave Wave = Wave::Sine;
    float Ratio = 1; ///< Multiple of the note's frequency.
    float Gain = 1;
    float Decay = 0; ///< Seconds in which it fades by 60 dB; 0 holds it.
};

/// What one note of an instrument sounds like. Times are in seconds.
struct Timbre {
    List<Oscillator> Oscillators;
    float Attack = 0.003f;
    float Release = 0.05f; ///< The fade that follows the note's written length.
    float Bend = 0;        ///< Semitones off pitch at the start, gone after about `BendTime`.
    float BendTime = 0.05f;
    float Vibrato = 0; ///< Semitones.
    float Tremolo = 0; ///< From 0 to 1.
    float Rate = 5.5f; ///< Hertz, of vibrato and tremolo.
    FilterType Filter = FilterType::None;
    float Cutoff = 4; ///< Multiple of the note's frequency, so that noise can be played in tune too.
    float Sweep = 0;  ///< Octaves that the cutoff moves over the note.
    float Resonance = 0.7f;
};

/// The mono samples of one note, its release included.
std::vector<float> RenderNote(const Timbre& timbre, const Note& note, float secondsPerStep);

} // namespace Engine::Synth
