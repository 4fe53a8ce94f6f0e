/*
 * Splits text into UTF-8 sequences, valid or malformed, and builds checking, repair and printable
 * output on that one step. Each loop takes the first sequence, handles it and removes it from the
 * front. A sequence is at least one byte long, so the loops come to an end.
 */
#include "base/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <utf8proc.h>

namespace {

struct Sequence {
    size_t Length;
    bool IsValid;
};

/// A malformed sequence is as long as the bytes that could still have begun a character, as Unicode recommends.
Sequence FirstSequence(std::string_view text) {
    // The text must not be empty.
    const auto lead = static_cast<uint8_t>(text.front());
    // Below 0x80 is ASCII. 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin
    // overlong forms, and nothing valid starts above 0xF4.
    if (lead < 0xC2 || lead > 0xF4)
        return {1, lead < 0x80};
    const size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;

    // The second byte's range rules out overlong forms, surrogates and everything above U+10FFFF.
    int lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    int highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (size_t i = 1; i < length; ++i) {
        // Past the end, 0 stands in for the byte; it is below any range, so a cut sequence counts
        // as malformed.
        const int byte = i < text.size() ? static_cast<uint8_t>(text[i]) : 0;
        // The offending byte is left for the next sequence: in E2 82 41 the first two bytes are
        // one malformed sequence, and 'A' is then read by itself.
        if (byte < lowest || byte > highest)
            return {i, false};
        // Only the second byte has a narrowed range.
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

bool IsInvisible(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_CF;
}

std::string Printable(std::string_view text, std::string_view kept) {
    // Most texts should need no decoding: printable ASCII and kept bytes are copied as they are.
    const auto plain = [&](unsigned char byte) {
        return (byte >= ' ' && byte < 0x7F) || kept.find(static_cast<char>(byte)) != std::string_view::npos;
    };
    if (std::ranges::all_of(text, plain))
        return std::string(text);

    std::string printable;
    printable.reserve(text.size());
    while (!text.empty()) {
        const Sequence sequence = FirstSequence(text);
        const std::string_view bytes = text.substr(0, sequence.Length);
        text.remove_prefix(sequence.Length);
        if (!sequence.IsValid) {
            printable += "\xEF\xBF\xBD";
            continue;
        }
        utf8proc_int32_t character = 0;
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(bytes.data()), std::ssize(bytes), &character);
        // Only a character of one byte can be kept, so a byte inside a longer one never matches
        // `kept`.
        const bool isKept = bytes.size() == 1 && kept.find(bytes.front()) != std::string_view::npos;
        if (IsInvisible(static_cast<char32_t>(character)) && !isKept)
            printable += '?';
        else
            printable += bytes;
    }
    return printable;
}
