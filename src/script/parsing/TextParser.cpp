/*
 * Moves a byte cursor over UTF-8 text and gives grammar code its readers: skip, collect, match
 * exactly or parse a number. The run, literal and number readers are built on TakeChar and the
 * bounded SkipCharsMaybe, so they step by whole code points and share one Position. The optional
 * readers may take nothing and still succeed, while the others throw at what does not fit.
 */
#include "script/parsing/TextParser.h"

#include "base/Format.h"
#include "base/Quote.h"
#include "base/Strings.h"

namespace HVUtils::Parsing {
namespace {

// These cap the characters that one call takes in a run; reaching a cap is no error, and the rest
// stays unread for the next reader.
constexpr int LongestRun = 10'000;
constexpr int LongestBlank = 10'000'000;
constexpr int LongestDigitRun = 10;

// A substring search: a multi-byte character cannot occur in an ASCII set, so it counts as
// outside. An empty character would be found in every set, so the cursor methods rule out the end
// of the text first.
bool IsIn(std::string_view charset, std::string_view character) {
    return charset.find(character) != std::string_view::npos;
}

/// As for a regular expression.
std::string Escaped(std::string_view text) {
    constexpr std::string_view Controls = "\t\n\f\r";
    std::string escaped;
    for (const char c : text) {
        // The index in Controls picks the letter at the same index in the second string: a line
        // feed is at 1 and becomes a backslash and an n.
        const auto control = Controls.find(c);
        if (control != std::string_view::npos || IsIn(" #$()*+.?[\\^{|", {&c, 1}))
            escaped += '\\';
        escaped += control == std::string_view::npos ? c : "tnfr"[control];
    }
    return escaped;
}

template <class Number>
std::optional<Number> ParseSigned(std::string_view text) {
    return Strings::Parse<Number>(text.starts_with('+') ? text.substr(1) : text);
}

} // namespace

std::string_view TextParser::CurrentChar() const {
    const std::string_view rest = _source.substr(Position);
    std::size_t length = 1;
    // A lead byte with its high bit set takes along the continuation bytes (10xxxxxx) after it: C3
    // A9 gives length 2, plain ASCII gives 1.
    while (length < rest.size() && (rest[0] & 0x80) && (rest[length] & 0xC0) == 0x80)
        ++length;
    return rest.substr(0, length);
}

std::string_view TextParser::TakeChar() {
    if (IsEnd())
        throw Eof();
    const std::string_view character = CurrentChar();
    Position += static_cast<int>(character.size());
    return character;
}

std::string_view TextParser::ReadNonEmptyStringUntil(std::string_view charset) {
    const std::string_view rest = IsEnd() ? std::string_view() : _source.substr(Position);
    const std::string_view text = rest.substr(0, rest.find_first_of(charset));
    Position += static_cast<int>(text.size());
    if (Strings::IsBlank(text))
        throw Error("Non empty string expected");
    return text;
}

void TextParser::SkipCharsMaybe(std::string_view charset, int atMost) {
    for (; atMost > 0 && !IsEnd() && IsIn(charset, CurrentChar()); --atMost)
        TakeChar();
}

void TextParser::ReadCharsMaybe(std::string_view charset, std::string& to, int atMost) {
    const int start = Position;
    SkipCharsMaybe(charset, atMost);
    if (Position > start)
        to += _source.substr(start, Position - start);
}

void TextParser::SkipOneOrMoreChar(std::string_view charset) {
    if (const std::string_view first = TakeChar(); !IsIn(charset, first))
        throw Error(Format("Expected something containing these symbols: {}, got {}", Quote(Escaped(charset)),
                           Quote(Escaped(first))));
    SkipCharsMaybe(charset, LongestRun);
}

void TextParser::ReadOneOrMoreChar(std::string_view firstLetterCharset, std::string_view charset, std::string& to) {
    const std::string_view first = TakeChar();
    if (!IsIn(firstLetterCharset, first))
        throw Error(Format("Expected something containing symbols {}, got {}", Quote(Escaped(firstLetterCharset)),
                           Quote(Escaped(first))));
    to += first;
    ReadCharsMaybe(charset, to, LongestRun);
}

void TextParser::SkipExact(std::string_view value) {
    // The literal gets a cursor of its own, so both sides advance one code point at a time. An
    // empty literal matches without reading.
    for (TextParser expected(value); !expected.IsEnd();)
        if (const std::string_view taken = TakeChar(); taken != expected.TakeChar())
            throw Error(Format("Unexpected symbol {} while parsing exact literal {}", Quote(Escaped(taken)),
                               Quote(Escaped(value))));
}

void TextParser::SkipExact(char expected) {
    if (const std::string_view taken = TakeChar(); taken != std::string_view(&expected, 1))
        throw Error(Format("Unexpected char {}, expected {}", Quote(Escaped(taken)), Quote(Escaped({&expected, 1}))));
}

void TextParser::SkipSingleLineBreak() {
    SkipCharsMaybe(AnyNonBreakingWhitespace, LongestBlank);
    // Accepts a line feed with or without a carriage return before it; a carriage return alone
    // fails.
    SkipCharsMaybe("\r", 1);
    SkipExact('\n');
}

void TextParser::SkipOneOrMoreLineBreak() {
    SkipSingleLineBreak();
    SkipCharsMaybe(AnyWhitespace, LongestBlank);
}

int TextParser::ReadIntLiteral() {
    std::string text;
    ReadCharsMaybe("+-", text, 1);
    ReadOneOrMoreChar(Digits, text);
    if (const auto number = ParseSigned<int>(text))
        return *number;
    throw Error(Format("Invalid int literal {}", Quote(text)));
}

float TextParser::ReadFloatLiteral() {
    std::string text;
    // Each part is optional, so .5 and 5. both reach the parse. Without a point the two digit runs
    // join, giving up to 20 digits. An exponent is not read: 1e5 gives 1 and leaves e5.
    ReadCharsMaybe("+-", text, 1);
    ReadCharsMaybe(Digits, text, LongestDigitRun);
    ReadCharsMaybe(".", text, 1);
    ReadCharsMaybe(Digits, text, LongestDigitRun);
    if (const auto number = ParseSigned<float>(text))
        return *number;
    throw Error(Format("Invalid float literal {}", Quote(Escaped(text))));
}

} // namespace HVUtils::Parsing
