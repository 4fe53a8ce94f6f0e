/*
 * Turns tagged text into a flat list of characters that each carry their full style. Parser keeps
 * one current style; opening a tag changes one property of it and saves the old value on that
 * property's own stack, and closing restores it. StripRichText uses the same parser, so it agrees
 * with what is shown.
 */
#include "engine/text/RichText.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/text/Utf8.h"

namespace Engine {

namespace {

// Counts both brackets. A "<" without a ">" within this reach is an ordinary character, which also
// bounds the search.
constexpr size_t LongestTag = 48;

// "150%" gives 1.5. Values are held between 0.1 and 10, so "5%" gives 0.1; text without a percent
// sign or a whole number gives nothing.
std::optional<float> ParseScale(std::string_view text) {
    if (!text.ends_with('%'))
        return std::nullopt;
    const auto percent = Strings::Parse<int>(text.substr(0, text.size() - 1));
    return percent ? std::optional(Math::Clamp(static_cast<float>(*percent) / 100.0f, 0.1f, 10.0f)) : std::nullopt;
}

/// The values that the open tags of one kind give to a property, innermost last.
template <class T>
struct OpenTags {
    T& Property;
    std::vector<T> Outer;

    // The new value replaces the old one and is not multiplied with it: 200% inside 150% is 2, and
    // closing it returns to 1.5.
    bool Open(const T& value) {
        Outer.push_back(std::exchange(Property, value));
        return true;
    }

    // A closing tag with nothing open changes nothing, but still counts as a tag and is not shown.
    bool Close() {
        if (!Outer.empty()) {
            Property = Outer.back();
            Outer.pop_back();
        }
        return true;
    }
};

class Parser {
public:
    Parser(const CharacterStyle& base, std::vector<StyledCharacter>& characters)
        : _style(base), _characters(characters) {}

    void Read(std::string_view text) {
        while (!text.empty()) {
            const size_t end = text.starts_with('<') ? text.substr(0, LongestTag).find('>') : text.npos;
            // When it is no tag, only the "<" is taken as text, so in "<<b>" the second bracket
            // still opens bold.
            if (end != text.npos && Apply(text.substr(1, end - 1)))
                text.remove_prefix(end + 1);
            else
                Add(TakeCharacter(text));
        }
    }

private:
    bool Add(char32_t code) {
        _characters.push_back({code, _style});
        return true;
    }

    /// False when it is no tag of ours.
    bool Apply(std::string_view tag) {
        if (constexpr std::string_view name = "color="; tag.starts_with(name)) {
            const std::optional<Color> color = Color::Parse(tag.substr(name.size()));
            return color && _tint.Open(color);
        }
        if (constexpr std::string_view name = "size="; tag.starts_with(name)) {
            const std::optional<float> scale = ParseScale(tag.substr(name.size()));
            return scale && _scale.Open(*scale);
        }
        return (tag == "/color" && _tint.Close()) || (tag == "/size" && _scale.Close()) ||
               (tag == "b" && _bold.Open(true)) || (tag == "/b" && _bold.Close()) ||
               (tag == "i" && _italic.Open(true)) || (tag == "/i" && _italic.Close()) || //
               (tag == "br" && Add(U'\n')) || (tag == "lt" && Add(U'<'));
    }

    // Must be declared before the stacks below, which hold references to its members.
    CharacterStyle _style;
    std::vector<StyledCharacter>& _characters;
    OpenTags<std::optional<Color>> _tint{_style.Tint};
    OpenTags<float> _scale{_style.Scale};
    OpenTags<bool> _bold{_style.Bold};
    OpenTags<bool> _italic{_style.Italic};
};

} // namespace

void ParseRichText(std::string_view text, const CharacterStyle& base, std::vector<StyledCharacter>& characters) {
    Parser(base, characters).Read(text);
}

void ParsePlainText(std::string_view text, const CharacterStyle& style, std::vector<StyledCharacter>& characters) {
    while (!text.empty())
        characters.push_back({TakeCharacter(text), style});
}

std::string StripRichText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    ParseRichText(text, {}, characters);
    std::u32string shown;
    shown.reserve(characters.size());
    for (const StyledCharacter& character : characters)
        shown += character.Code;
    return EncodeUtf8(shown);
}

std::string EscapeRichText(std::string_view text) {
    // "<b>" becomes "<lt>b>". A ">" alone has no meaning to the parser and can stay.
    return Strings::Replace(text, "<", "<lt>");
}

} // namespace Engine
