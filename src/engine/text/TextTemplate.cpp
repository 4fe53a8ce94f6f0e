/*
 * Splits a text once into segments, each a literal that a variable and its word forms may follow,
 * so that filling it is a plain walk over the list. The constructor grows the literal of the last
 * segment and hands each gap to `ReadGap`, which puts a numbered gap back into that literal, or
 * else completes the segment and opens a new one. A finished template therefore ends in a segment
 * without a variable. The locale is kept by pointer and has to outlive the template.
 */
#include "engine/text/TextTemplate.h"

#include "base/Format.h"
#include "base/Quote.h"
#include "base/Strings.h"

namespace Engine {

TextTemplate::TextTemplate(std::string_view text, const Locale& locale) : _locale(&locale), _segments(1) {
    while (!text.empty()) {
        // Without another brace the whole rest becomes literal and the loop ends. Only `{` is
        // searched for, so a `}` outside a gap stays as it is.
        const size_t open = std::min(text.find('{'), text.size());
        _segments.back().Literal += text.substr(0, open);
        text.remove_prefix(open);
        if (text.starts_with("{{")) {
            _segments.back().Literal += '{';
            text.remove_prefix(2);
        } else if (!text.empty()) {
            const size_t close = text.find('}');
            if (close == std::string_view::npos)
                throw FormatError(Format("{} lacks its closing brace", Quote(text)));
            ReadGap(text.substr(1, close - 1));
            text.remove_prefix(close + 1);
        }
    }
}

void TextTemplate::ReadGap(std::string_view gap) {
    Segment& segment = _segments.back();
    if (!gap.empty() && gap[0] >= '0' && gap[0] <= '9') {
        // The doubled braces print as single ones: the gap `0` goes back as `{0}`.
        segment.Literal += Format("{{{}}}", gap);
        return;
    }
    const size_t colon = gap.find(':');
    segment.Variable = gap.substr(0, colon);
    if (segment.Variable.empty())
        throw FormatError("A variable needs a name");
    if (colon != std::string_view::npos) {
        for (const std::string_view form : Strings::Split(gap.substr(colon + 1), '|'))
            segment.Forms.emplace_back(form);
        if (std::ssize(segment.Forms) != _locale->PluralForms)
            throw FormatError(
                Format("{} needs {} word forms in {}", Quote(gap), _locale->PluralForms, Quote(_locale->Code)));
    }
    _segments.emplace_back();
}

std::string TextTemplate::Fill(const TextVariables& variables) const {
    std::string text;
    for (const Segment& segment : _segments) {
        text += segment.Literal;
        const auto variable = variables.find(segment.Variable);
        const std::string_view value = variable == variables.end() ? "" : std::string_view(variable->second);
        // Without forms the gap yields the value itself, otherwise only the word, so a text that
        // shows both needs two gaps: `{N} {N:card|cards}`.
        if (segment.Forms.empty()) {
            text += value;
            continue;
        }
        // Whatever is not a whole number takes the second form, in English ("1.5 cards") as in Russian.
        const auto count = Strings::Parse<unsigned long long>(value.substr(value.starts_with('-') ? 1 : 0));
        text += segment.Forms.at(count ? _locale->PluralFormOf(*count) : 1);
    }
    return text;
}

std::set<std::string> TextTemplate::VariableNames() const {
    std::set<std::string> names;
    for (const Segment& segment : _segments)
        if (!segment.Variable.empty())
            names.insert(segment.Variable);
    return names;
}

} // namespace Engine
