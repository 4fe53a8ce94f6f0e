/*
 * Converts between UTF-8 and code points and classifies them through utf8proc, with `DecodeUtf8`
 * built on `TakeCharacter` so that both treat malformed bytes alike.
 */
#include "engine/text/Utf8.h"

#include <utf8proc.h>

namespace Engine {

char32_t TakeCharacter(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
    // An error comes back as a negative length. One byte is dropped then, so `DecodeUtf8` moves on
    // and tries again at the next byte.
    text.remove_prefix(length > 0 ? static_cast<size_t>(length) : 1);
    return length > 0 ? static_cast<char32_t>(character) : U'\uFFFD';
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // No code point needs more than four bytes. One beyond the Unicode range encodes to length
        // 0 and adds nothing.
        utf8proc_uint8_t bytes[4];
        text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
    }
    return text;
}

bool IsLetterOrDigit(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    // Depends on utf8proc numbering its letter categories in a row from LU to LO. Of the numbers
    // only decimal digits count, so '½' does not.
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) || category == UTF8PROC_CATEGORY_ND;
}

char32_t ToLower(char32_t character) {
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(character)));
}

} // namespace Engine
