#pragma once

#include "base/List.h"

#include <string>

namespace Analytics {

/// A text with `{placeholders}`. There is no escape: a closing brace outside a placeholder is literal.
class Template {
public:
    /// Throws for a brace that is never closed.
    static Template FromString(std::string_view text);

    /// `substitution` gives the text for a placeholder's name.
    template <class Substitution>
    std::string Render(Substitution substitution) const {
        std::string text;
        for (const Token& token : _tokens)
            text += token.Type == TokenType::Literal ? token.Value : substitution(token.Value);
        return text;
    }

    template <class Action>
    void ForEachArg(Action action) const {
        for (const Token& token : _tokens)
            if (token.Type == TokenType::Placeholder)
                action(token.Value);
    }

private:
    enum class TokenType { Literal, Placeholder };

    struct Token {
        TokenType Type;
        std::string Value;
    };

    List<Token> _tokens;
};

} // namespace Analytics
