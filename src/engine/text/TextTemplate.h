#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using TextVariables = std::map<std::string, std::string, std::less<>>;

/// A language and its grammar of number.
struct Locale {
    std::string_view Code;
    int PluralForms;
    int (*PluralFormOf)(unsigned long long count);
};

/// A text with gaps. `{Name}` stands for a variable, and `{Name:card|cards}` for the word form that suits the number in
/// that variable. `{{` is a brace. Numbered gaps such as `{0}` stay, for whoever formats the text next.
class TextTemplate {
public:
    /// Throws `FormatError` for an open brace, or for more or fewer word forms than the language has.
    TextTemplate(std::string_view text, const Locale& locale);

    /// Values are inserted as they are. A variable without a value leaves its gap empty.
    std::string Fill(const TextVariables& variables) const;

    std::set<std::string> VariableNames() const;

private:
    struct Segment {
        std::string Literal;
        std::string Variable; ///< Follows the literal; may be empty.
        std::vector<std::string> Forms;
    };

    void ReadGap(std::string_view gap);

    const Locale* _locale;
    std::vector<Segment> _segments;
};

} // namespace Engine
