#pragma once

#include <string_view>
#include <vector>

namespace Engine::Synth {

/// Times are in steps, pitches in semitones with middle C at 60.
struct Note {
    float Start = 0;
    float Length = 1;
    float Pitch = 60;
    float EndPitch = 60;
    float Velocity = 1;
    char Vowel = 'a';
};

struct Phrase {
    std::vector<Note> Notes;
    float Length = 0;
};

/// Reads blank-separated words: `C4`, `F#3`, `Bb5` (a note), `C4+E4+G4` (a chord), `C4>G4` (a glide), `x` (a drum hit),
/// `.` (a rest) and `|` (a bar line, for the eye only). A word lasts one step unless `:steps` follows it, and a final
/// `?` plays it softly. Throws on any other word.
Phrase ParseNotes(std::string_view text);

/// Turns a sentence into babble around middle C: a note for each syllable, falling towards a full stop and rising
/// towards a question mark. The same sentence always gives the same tune.
Phrase Babble(std::string_view sentence);

} // namespace Engine::Synth
