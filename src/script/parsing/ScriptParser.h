#pragma once

#include "script/parsing/Ast.h"
#include "script/parsing/TextParser.h"

#include <array>

namespace HVUtils::Scripting::inline Parsing {

/// Reads a script, which is exactly one action:
///
///     action   = ("order" | "all" | "first" | "try") "{" action... "}"
///              | "while" action "do" action
///              | ("repeat" | "maybe") action
///              | name argument...
///     argument = "[" text "]" | number
///
/// Only the actions of a block may be on separate lines. Every mistake is a `ParserException`.
class ScriptParser {
public:
    static constexpr std::string_view DoKeyword = "do", WhileKeyword = "while", AllKeyword = "all",
                                      OrderKeyword = "order", FirstKeyword = "first", RepeatKeyword = "repeat",
                                      MaybeKeyword = "maybe", TryKeyword = "try";
    /// Reserved: no rule uses it.
    static constexpr std::string_view UntilKeyword = "until";

    /// Deeper nesting is refused, which keeps everything that walks the tree within the stack.
    static constexpr int MaxDepth = 64;

    /// `source` must outlive the parser.
    explicit ScriptParser(std::string_view source) : _parser(source) {}

    Ref<IActionExpression> ReadScript();

    Ref<GenericActionExpression> ReadGenericActionExpression();
    Ref<IActionArgument> ReadAnyActionArgument();
    Ref<StringArgument> ReadStringArgument();
    Ref<NumberArgument> ReadNumberArgument();

private:
    static constexpr std::array Keywords{DoKeyword,    UntilKeyword,  WhileKeyword, AllKeyword, OrderKeyword,
                                         FirstKeyword, RepeatKeyword, MaybeKeyword, TryKeyword};

    Ref<IActionExpression> ReadAnyActionExpression();
    template <class Block>
    Ref<Block> ReadBlockActionExpression(std::string_view keyword);
    Ref<WhileActionExpression> ReadWhileActionExpression();
    Ref<KeywordPrefixedActionExpression> ReadKeywordPrefixedActionExpression(std::string_view expectedKeyword);
    CompoundActionExpression ReadCompoundActionExpression();
    Literal ReadLiteral(std::string_view value);

    /// A keyword and the blanks after it.
    Literal ReadKeyword(std::string_view keyword);

    /// Gives a node the span from `start` to the cursor.
    template <class Node>
    Ref<Node> Spanning(int start, Ref<Node> node) const;

    HVUtils::Parsing::TextParser _parser;
    int _depth = 0;
};

} // namespace HVUtils::Scripting::inline Parsing
