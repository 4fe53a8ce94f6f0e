/*
 * Checks the script parser by printing the parsed tree back in its normal form, and by comparing
 * the text of its errors. Both outcomes pass through Reprint as one string, so a script that
 * unexpectedly fails shows its error in the comparison.
 */
#include "script/parsing/Formatter.h"
#include "script/parsing/ScriptParser.h"

#include <gmock/gmock.h>

using namespace HVUtils::Scripting;
using HVUtils::Parsing::ParserException;
using HVUtils::Parsing::TextParser;

namespace {

std::string Reprint(std::string_view source) {
    try {
        return Formatter::FormatAst(*ScriptParser(source).ReadScript());
    } catch (const ParserException& error) {
        return error.Format(source);
    }
}

TEST(ScriptParser, ReadsEveryConstruct) {
    // Spacing and number style are normalised: "[ ок ]" loses its inner blanks and -.5 becomes
    // -0.5.
    EXPECT_EQ(Reprint(" order {\n  wait 1.5\n  all { wait-button [ ок ] repeat wait -.5 }\n}\n"),
              "order {\n    wait 1.5\n    all {\n        wait-button [ок]\n        repeat wait -0.5\n    }\n}");
    // Numbers print with seven significant digits, so 12345678 turns into 1.234568E+07.
    EXPECT_EQ(Reprint("while orders 12345678 do maybe try { first { a } }"),
              "while orders 1.234568E+07 do maybe try {\n    first {\n        a\n    }\n}");
}

TEST(ScriptParser, SaysWhereAndWhyItFails) {
    const std::pair<std::string, const char*> cases[] = {
        {"wait 1\nwait 2", "Write descriptive error)\n\n2| wait 2"},
        {"tooltip [ ]", "Write descriptive error)\n\n1| [ ]"},
        {"order {wait 1}", "Expected something containing these symbols: '\\ \\t\\n\\r', got 'w'"},
        {"Ждать", "symbols 'abcdefghijklmnopqrstuvwxyz_', got 'Ж'"},
        {"until", "Generic actions cannot start with a keyword, got: until"},
        {"", "\tEOF\n\n1| "},
    };
    for (const auto& [source, message] : cases)
        EXPECT_THAT(Reprint(source), testing::HasSubstr(message));
    EXPECT_EQ(TextParser("").Eof().Format(""), "EOF\n\n1| ");
}

TEST(ScriptParser, RefusesNestingThatWouldExhaustTheStack) {
    std::string source;
    // None of the blocks is closed, so the depth limit has to stop the parser on the way down,
    // before it could miss a brace.
    for (int i = 0; i < 100'000; ++i)
        source += "all { a ";
    EXPECT_THAT(Reprint(source), testing::StartsWith("Actions are nested more than 64 deep"));
}

TEST(TextParser, ReadsNumbersAndLineBreaks) {
    TextParser parser("+12  \r\n\n 1234567890123456789012");
    EXPECT_EQ(parser.ReadIntLiteral(), 12);
    parser.SkipOneOrMoreLineBreak();
    // The 22 digits do not fit an int. Maybe turns that failure into 0 and goes back to where it
    // began, so the next read starts at the first digit again.
    EXPECT_EQ(parser.Maybe([&] { return parser.ReadIntLiteral(); }), 0);
    // A float literal takes at most 20 digits here, which leaves "12" for the read below.
    EXPECT_FLOAT_EQ(parser.ReadFloatLiteral(), 1.2345679e19f);
    EXPECT_EQ(parser.ReadNonEmptyStringUntilWhitespace(), "12");
}

} // namespace
