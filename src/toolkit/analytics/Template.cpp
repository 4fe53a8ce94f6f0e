/*
 * Cuts a text into literal and placeholder tokens in a single pass from left to right.
 */
#include "toolkit/analytics/Template.h"

namespace Analytics {

Template Template::FromString(std::string_view text) {
    Template result;
    while (!text.empty()) {
        const auto open = text.find('{');
        // `npos` is also greater than 0, so a rest without a brace becomes one last literal.
        // `a_{b}` gives literal `a_`, then placeholder `b`.
        if (open > 0)
            result._tokens.push_back({TokenType::Literal, std::string(text.substr(0, open))});
        if (open == std::string_view::npos)
            break;
        const auto close = text.find('}', open);
        if (close == std::string_view::npos)
            throw ArgumentError("Unmatched '{' in template.");
        result._tokens.push_back({TokenType::Placeholder, std::string(text.substr(open + 1, close - open - 1))});
        text.remove_prefix(close + 1);
    }
    return result;
}

} // namespace Analytics
