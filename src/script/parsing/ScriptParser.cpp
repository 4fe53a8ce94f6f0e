/*
 * Reads script text into a syntax tree by recursive descent. ReadScript starts it,
 * ReadAnyActionExpression tries each kind of action in turn, and the blocks, loops and prefixes
 * call it again for the actions inside them. All methods advance the one `_parser`, whose position
 * also gives the nodes their ranges, and `_depth` counts the actions now being read so that
 * nesting stays bounded.
 */
#include "script/parsing/ScriptParser.h"

#include "base/ScopeExit.h"
#include "base/Strings.h"

namespace HVUtils::Scripting::inline Parsing {
namespace {

// No digit, hyphen or capital may begin a name: `move-2` is one, `2move` and `Move` are not.
constexpr std::string_view IdentifierCharsetFirstLetter = "abcdefghijklmnopqrstuvwxyz_";
constexpr std::string_view IdentifierCharset = "abcdefghijklmnopqrstuvwxyz_-1234567890";

/// Not a `ParserException` while it is on its way up, so that no combinator backtracks over it.
struct NestedTooDeeply {};

} // namespace

// Takes the parser's current position as the end, so it must be called right after the node's last
// byte is read.
template <class Node>
Ref<Node> ScriptParser::Spanning(int start, Ref<Node> node) const {
    node->Start = start;
    node->End = _parser.Position;
    return node;
}

Ref<IActionExpression> ScriptParser::ReadScript() try {
    _parser.Maybe([&] { _parser.SkipAnyWhitespace(); });
    const Ref<IActionExpression> root = ReadAnyActionExpression();
    _parser.Maybe([&] { _parser.SkipAnyWhitespace(); });
    // An action can end before the text does, so anything left over has to be refused here.
    if (!_parser.IsEnd())
        throw _parser.Error("Parser failed to parse the whole document. TODO: Write descriptive error)");
    return root;
} catch (const NestedTooDeeply&) {
    // Turned into an ordinary parser error only here, where no combinator is left that could catch
    // it.
    throw _parser.Error(Format("Actions are nested more than {} deep", MaxDepth));
}

Ref<IActionExpression> ScriptParser::ReadAnyActionExpression() {
    // Tested before counting: if MaxDepth were 3, three nested actions would be read and the
    // fourth would throw.
    if (_depth == MaxDepth)
        throw NestedTooDeeply();
    ++_depth;
    // Runs on exceptions too, so the levels entered by a failed alternative do not count against
    // the next one.
    const ScopeExit leave([&] { --_depth; });

    const int start = _parser.Position;
    // The generic action comes last, as the fallback for a word that none of the keyword forms
    // accepts.
    return Spanning(start, _parser.ReadOr<Ref<IActionExpression>>(
                               [&] { return ReadBlockActionExpression<OrderActionExpression>(OrderKeyword); },
                               [&] { return ReadBlockActionExpression<AllActionExpression>(AllKeyword); },
                               [&] { return ReadBlockActionExpression<FirstActionExpression>(FirstKeyword); },
                               [&] { return ReadWhileActionExpression(); },
                               [&] { return ReadBlockActionExpression<TryActionExpression>(TryKeyword); },
                               [&] { return ReadKeywordPrefixedActionExpression(RepeatKeyword); },
                               [&] { return ReadKeywordPrefixedActionExpression(MaybeKeyword); },
                               [&] { return ReadGenericActionExpression(); }));
}

// Leaves the block's own range unset; ReadAnyActionExpression fills it in, as it does for loops
// and prefixed actions.
template <class Block>
Ref<Block> ScriptParser::ReadBlockActionExpression(std::string_view keyword) {
    const auto block = MakeRef<Block>();
    block->Keyword = ReadKeyword(keyword);
    block->Inner = ReadCompoundActionExpression();
    return block;
}

CompoundActionExpression ScriptParser::ReadCompoundActionExpression() {
    CompoundActionExpression compound;
    compound.OpenBracket = ReadLiteral("{");
    _parser.SkipAnyWhitespace();
    // At least one action is required, so a pair of braces with nothing between them is an error.
    compound.Expressions =
        _parser.ReadOneOrMore([&] { _parser.SkipAnyWhitespace(); }, [&] { return ReadAnyActionExpression(); });
    _parser.SkipAnyWhitespace();
    compound.CloseBracket = ReadLiteral("}");
    // A compound is no action and does not pass through Spanning, so it takes its range from its
    // braces.
    compound.Start = compound.OpenBracket.Start;
    compound.End = compound.CloseBracket.End;
    return compound;
}

Ref<WhileActionExpression> ScriptParser::ReadWhileActionExpression() {
    const auto loop = MakeRef<WhileActionExpression>();
    loop->WhileKeyword = ReadKeyword(WhileKeyword);
    loop->WhileExpression = ReadAnyActionExpression();
    _parser.SkipNonBreakingWhitespace();
    loop->DoKeyword = ReadKeyword(DoKeyword);
    loop->ActionExpression = ReadAnyActionExpression();
    return loop;
}

Ref<KeywordPrefixedActionExpression>
ScriptParser::ReadKeywordPrefixedActionExpression(std::string_view expectedKeyword) {
    const auto prefixed = MakeRef<KeywordPrefixedActionExpression>();
    prefixed->Keyword = ReadKeyword(expectedKeyword);
    prefixed->Inner = ReadAnyActionExpression();
    return prefixed;
}

Ref<GenericActionExpression> ScriptParser::ReadGenericActionExpression() {
    const auto action = MakeRef<GenericActionExpression>();
    Literal& identifier = action->Identifier;
    identifier.Start = _parser.Position;
    _parser.ReadOneOrMoreChar(IdentifierCharsetFirstLetter, IdentifierCharset, identifier.Content);
    identifier.End = _parser.Position;
    // The whole word is compared, so a longer name that merely begins with a keyword passes this
    // test.
    if (std::ranges::count(Keywords, identifier.Content))
        throw _parser.Error("Generic actions cannot start with a keyword, got: " + identifier.Content);

    const auto skipBlanks = [&] { _parser.SkipNonBreakingWhitespace(); };
    // Maybe allows an action without arguments. Skipping blanks only, rather than any whitespace,
    // keeps the arguments on the action's line.
    action->Arguments = _parser.Maybe([&] {
        skipBlanks();
        return _parser.ReadOneOrMore(skipBlanks, [&] { return ReadAnyActionArgument(); });
    });
    return Spanning(identifier.Start, action);
}

Ref<IActionArgument> ScriptParser::ReadAnyActionArgument() {
    return _parser.ReadOr<Ref<IActionArgument>>([&] { return ReadStringArgument(); },
                                                [&] { return ReadNumberArgument(); });
}

Ref<StringArgument> ScriptParser::ReadStringArgument() {
    const int start = _parser.Position;
    const auto argument = MakeRef<StringArgument>();
    _parser.SkipExact('[');
    // The value ends at the first `]`, so it cannot contain one. `[ a b ]` gives `a b`, while the
    // node's range still covers the brackets.
    argument->Value = Strings::Trim(_parser.ReadNonEmptyStringUntil(']'));
    _parser.SkipExact(']');
    return Spanning(start, argument);
}

Ref<NumberArgument> ScriptParser::ReadNumberArgument() {
    const int start = _parser.Position;
    const auto argument = MakeRef<NumberArgument>();
    argument->Value = _parser.ReadFloatLiteral();
    return Spanning(start, argument);
}

Literal ScriptParser::ReadLiteral(std::string_view value) {
    Literal literal;
    literal.Start = _parser.Position;
    _parser.SkipExact(value);
    literal.End = _parser.Position;
    literal.Content = value;
    return literal;
}

// The literal is complete before the blanks are skipped, so its range covers the keyword alone.
Literal ScriptParser::ReadKeyword(std::string_view keyword) {
    const Literal literal = ReadLiteral(keyword);
    _parser.SkipNonBreakingWhitespace();
    return literal;
}

} // namespace HVUtils::Scripting::inline Parsing
