#pragma once

#include "base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What the tags around a character ask for.
struct CharacterStyle {
    float Scale = 1;
    std::optional<Color> Tint;
    bool Bold = false;
    bool Italic = false;
};

struct StyledCharacter {
    char32_t Code = 0;
    CharacterStyle Style;
};

/// Appends the characters of UTF-8 text with the tags `<b>`, `<i>`, `<color=#rrggbb>`, `<size=150%>`,
/// `<br>` and `<lt>` (a "<"). Anything else in angle brackets is ordinary text.
void ParseRichText(std::string_view text, const CharacterStyle& base, std::vector<StyledCharacter>& characters);

/// Appends the characters of UTF-8 text, tags and all.
void ParsePlainText(std::string_view text, const CharacterStyle& style, std::vector<StyledCharacter>& characters);

/// What rich text shows, without its tags.
std::string StripRichText(std::string_view text);

/// Makes outside text, such as a player's name, safe to put into rich text: it will show exactly as given.
std::string EscapeRichText(std::string_view text);

} // namespace Engine
