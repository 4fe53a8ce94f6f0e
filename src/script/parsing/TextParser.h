#pragma once

#include "base/List.h"
#include "script/parsing/ParserException.h"

namespace HVUtils::Parsing {

/// A cursor over UTF-8 text for hand-written recursive descent. Nothing skips white space by itself. A reader that
/// fails throws and leaves the cursor where it stopped; only the combinators move it back. Character sets are ASCII.
class TextParser {
public:
    static constexpr std::string_view AnyWhitespace = " \t\n\r";
    static constexpr std::string_view AnyNonBreakingWhitespace = " \t";
    static constexpr std::string_view LineBreak = "\r\n";
    static constexpr std::string_view Digits = "0123456789";

    /// `source` must outlive the parser and what it returns.
    explicit TextParser(std::string_view source, int position = 0) : Position(position), _source(source) {}

    bool IsEnd() const { return Position >= static_cast<int>(_source.size()); }

    /// A character is all the bytes of one code point.
    std::string_view CurrentChar() const;
    std::string_view TakeChar();

    ParserException Error(const std::string& message) const { return {Position, message}; }
    EofParserException Eof() const { return EofParserException(_source); }

    /// Up to the first character of the set, or the end. Fails when that is only white space.
    std::string_view ReadNonEmptyStringUntil(std::string_view charset);
    std::string_view ReadNonEmptyStringUntil(char stop) { return ReadNonEmptyStringUntil({&stop, 1}); }
    std::string_view ReadNonEmptyStringUntilWhitespace() { return ReadNonEmptyStringUntil(AnyWhitespace); }
    std::string_view ReadNonEmptyStringUntilLineBreak() { return ReadNonEmptyStringUntil(LineBreak); }

    void SkipCharsMaybe(std::string_view charset, int atMost);
    void ReadCharsMaybe(std::string_view charset, std::string& to, int atMost);
    void SkipOneOrMoreChar(std::string_view charset);
    void ReadOneOrMoreChar(std::string_view firstLetterCharset, std::string_view charset, std::string& to);
    void ReadOneOrMoreChar(std::string_view charset, std::string& to) { ReadOneOrMoreChar(charset, charset, to); }

    void SkipExact(std::string_view value);
    void SkipExact(char expected);
    void SkipSingleLineBreak();
    void SkipOneOrMoreLineBreak();
    void SkipNonBreakingWhitespace() { SkipOneOrMoreChar(AnyNonBreakingWhitespace); }
    void SkipAnyWhitespace() { SkipOneOrMoreChar(AnyWhitespace); }

    int ReadIntLiteral();
    float ReadFloatLiteral();

    /// The reader's result, or an empty one with the cursor put back.
    template <class Reader>
    auto Maybe(Reader reader) -> decltype(reader()) {
        const int start = Position;
        try {
            return reader();
        } catch (const ParserException&) {
            Position = start;
            return decltype(reader())();
        }
    }

    /// The result of the first reader that succeeds, even if a later one would read more.
    template <class T, class... Readers>
    T ReadOr(Readers... readers) {
        const int start = Position;
        T result{};
        std::string errors;
        const auto attempt = [&](auto& reader) {
            Position = start;
            try {
                result = reader();
                return true;
            } catch (const ParserException& error) {
                errors.append(errors.empty() ? "" : "\n\t").append(error.what());
                return false;
            }
        };
        if (!(attempt(readers) || ...))
            throw Error("Or failed:\n" + errors);
        return result;
    }

    /// A separator in front of an item that fails stays unread.
    template <class Separator, class Reader>
    auto ReadOneOrMore(Separator skipSeparator, Reader reader) {
        List<decltype(reader())> items;
        items.push_back(reader());
        while (Maybe([&] {
            skipSeparator();
            items.push_back(reader());
            return true;
        })) {
        }
        return items;
    }

    /// In bytes.
    int Position;

private:
    std::string_view _source;
};

} // namespace HVUtils::Parsing
