/*
 * Turns text into phrases for the synthesiser, in two ways. ParseNotes splits its text at blanks
 * and has AppendWord cut each word into length, chord notes and glides, rejecting the whole word
 * if a part is malformed. Babble walks a sentence byte by byte, adds a note where a group of
 * vowels begins, and lets EndClause reshape the last note at a punctuation mark. In both, the
 * phrase's length is the position where the next note starts.
 */
#include "engine/audio/synth/Notation.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>

#include "base/Format.h"
#include "base/Quote.h"
#include "base/Strings.h"

namespace Engine::Synth {
namespace {

constexpr float MiddleC = 60;
constexpr float SoftVelocity = 0.5f;
constexpr float LongestNote = 256;

[[noreturn]] void Reject(std::string_view word) {
    throw FormatError(Format("{} is not a note", Quote(word)));
}

/// Removes `text` up to and including the first separator, and returns what stood before it.
std::string_view TakeUntil(std::string_view& text, char separator) {
    // Without a separator the whole text is taken and nothing remains: "C4:2" gives "C4" and
    // leaves "2", while "C4" leaves an empty text.
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), head.size() + 1));
    return head;
}

float ParsePitch(std::string_view name, std::string_view word) {
    if (name == "x")
        return MiddleC;
    if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '9')
        Reject(word);
    // The position in this string is the semitone above C, with dots standing for the black keys:
    // G is at 7.
    const size_t semitone = std::string_view("C.D.EF.G.A.B").find(name[0]);
    if (semitone == std::string_view::npos || name[0] == '.')
        Reject(word);
    if (name.size() == 3 && name[1] != '#' && name[1] != 'b')
        Reject(word);
    const int accidental = name.size() == 2 ? 0 : name[1] == '#' ? 1 : -1;
    // C4 gives 12 * 5 + 0 = 60, and F#3 gives 12 * 4 + 5 + 1 = 54.
    return static_cast<float>(12 * (name.back() - '0' + 1) + static_cast<int>(semitone) + accidental);
}

float ParseLength(std::string_view digits, std::string_view word) {
    if (digits.empty())
        return 1;
    const float length = Strings::Parse<float>(digits).value_or(0);
    // Text that is no number has become 0 and fails here; the negated form also rejects NaN.
    if (!(length > 0 && length <= LongestNote))
        Reject(word);
    return length;
}

void AppendWord(Phrase& phrase, std::string_view word) {
    std::string_view rest = word;
    const bool soft = rest.ends_with('?');
    if (soft)
        rest.remove_suffix(1);
    std::string_view chord = TakeUntil(rest, ':');
    const float length = ParseLength(rest, word);
    if (chord.empty())
        Reject(word);
    while (!chord.empty() && chord != ".") {
        std::string_view glide = TakeUntil(chord, '+');
        const float pitch = ParsePitch(TakeUntil(glide, '>'), word);
        const float endPitch = glide.empty() ? pitch : ParsePitch(glide, word);
        phrase.Notes.push_back({phrase.Length, length, pitch, endPitch, soft ? SoftVelocity : 1});
    }
    // Added after the loop, so that the notes of a chord share one start. A rest adds its length
    // and no note.
    phrase.Length += length;
}

bool IsOneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

void EndClause(Phrase& phrase, char mark) {
    if (phrase.Notes.empty())
        return;
    Note& last = phrase.Notes.back();
    last.Length = 1.5f;
    if (mark == '!')
        last.Pitch = MiddleC + 7;
    last.EndPitch = last.Pitch + (mark == '?' ? 6.f : mark == ',' ? 1.f : -4.f);
    // Counted from the last note's start, so a run of marks such as "..." does not lengthen the
    // pause. A note at step 2 ends the phrase at 4.2 after a comma, and at 5 after a full stop.
    phrase.Length = last.Start + (mark == ',' ? 2.2f : 3.f);
}

} // namespace

Phrase ParseNotes(std::string_view text) {
    Phrase phrase;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word != "|")
            AppendWord(phrase, word);
    }
    return phrase;
}

Phrase Babble(std::string_view sentence) {
    constexpr float Intervals[] = {0, 2, 4, -1, 2, 5, -3};
    Phrase phrase;
    unsigned hash = 0;
    char previous = ' ';
    for (const unsigned char byte : sentence) {
        const char c = static_cast<char>(std::tolower(byte));
        // Takes in the bytes before their case is folded, so capitals change the tune. Unsigned
        // overflow simply wraps.
        hash = hash * 31 + byte;
        // Only the first vowel of a group starts a note: "queen" gives one, sung as 'u'.
        if (IsOneOf(c, "aeiouy") && !IsOneOf(previous, "aeiouy")) {
            const float pitch = MiddleC + Intervals[hash % std::size(Intervals)];
            phrase.Notes.push_back({phrase.Length, 0.75f, pitch, pitch - 1, 1, c == 'y' ? 'i' : c});
            phrase.Length += 1;
        } else if (IsOneOf(c, ".,!?")) {
            EndClause(phrase, c);
        } else if (c == ' ') {
            phrase.Length += 0.25f;
        }
        previous = c;
    }
    return phrase;
}

} // namespace Engine::Synth
