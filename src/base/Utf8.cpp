#include "base/Utf8.h"

#include <cstdint>

namespace {

struct Sequence {
    size_t Length;
    bool IsValid;
};

/// A malformed sequence is as long as the bytes that could still have begun a character, as Unicode recommends.
Sequence FirstSequence(std::string_view text) {
    const auto lead = static_cast<uint8_t>(text.front());
    if (lead < 0xC2 || lead > 0xF4)
        return {1, lead < 0x80};
    const size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;

    // The second byte's range rules out overlong forms, surrogates and everything above U+10FFFF.
    int lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    int highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (size_t i = 1; i < length; ++i) {
        const int byte = i < text.size() ? static_cast<uint8_t>(text[i]) : 0;
        if (byte < lowest || byte > highest)
            return {i, false};
        lowest = 0x80;
        highest = 0xBF;
    }
    return {length, true};
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const Sequence sequence = FirstSequence(text);
        if (!sequence.IsValid)
            return false;
        text.remove_prefix(sequence.Length);
    }
    return true;
}

std::string RepairUtf8(std::string_view text) {
    std::string repaired;
    while (!text.empty()) {
        const Sequence sequence = FirstSequence(text);
        repaired += sequence.IsValid ? text.substr(0, sequence.Length) : "\xEF\xBF\xBD";
        text.remove_prefix(sequence.Length);
    }
    return repaired;
}
