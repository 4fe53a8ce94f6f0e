/*
 * Parses and evaluates a comma-separated condition in one pass. Check asks ParserState for one
 * Expression at a time, looks its name up in the given state and stops at the first comparison
 * that is false. The parser is a cursor over the caller's text and copies none of it.
 */
#include "toolkit/utils/ConditionUtils.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Quote.h"

namespace ConditionUtils {
namespace {

enum class ComparisonOperator { Less, LessOrEqual, Equal, Greater, GreaterOrEqual };

struct Expression {
    bool HoldsFor(float actual) const {
        switch (Operator) {
        case ComparisonOperator::Less:
            return actual < Value;
        case ComparisonOperator::LessOrEqual:
            return actual <= Value;
        case ComparisonOperator::Greater:
            return actual > Value;
        case ComparisonOperator::GreaterOrEqual:
            return actual >= Value;
        default:
            // Equality allows for rounding, since a computed float seldom matches a typed decimal
            // exactly.
            return Math::Approximately(actual, Value);
        }
    }

    // Points into the condition's text, so it must not outlive it.
    std::string_view Lhs;
    ComparisonOperator Operator;
    float Value;
};

// The Take methods move Position past what they accept. They do not go back after a partial match,
// so a failed expression ends the parse.
struct ParserState {
    bool Take(char expected) {
        const bool matches = Position < Source.size() && Source[Position] == expected;
        Position += matches;
        return matches;
    }

    void SkipSpaces() {
        while (Take(' ')) {
        }
    }

    std::optional<int> TakeDigit() {
        if (Position < Source.size() && Source[Position] >= '0' && Source[Position] <= '9')
            return Source[Position++] - '0';
        return std::nullopt;
    }

    // The longer operator is tried by looking for '=' after '<' or '>'. Equality is a single '=':
    // in "a == 3" the second one is left where the number should be, which makes the expression
    // invalid.
    std::optional<ComparisonOperator> TakeOperator() {
        if (Take('<'))
            return Take('=') ? ComparisonOperator::LessOrEqual : ComparisonOperator::Less;
        if (Take('>'))
            return Take('=') ? ComparisonOperator::GreaterOrEqual : ComparisonOperator::Greater;
        return Take('=') ? std::optional(ComparisonOperator::Equal) : std::nullopt;
    }

    // For "-1.5" the sign is -1, the value grows from 1 to 1.5, and the result is -1.5. Digits on
    // one side of the point are enough, as in ".5" or "5.", but "-" or "." alone gives nothing.
    std::optional<float> TakeNumber() {
        const double sign = Take('-') ? -1 : 1;
        double value = 0;
        int digits = 0;
        for (; const auto digit = TakeDigit(); ++digits)
            value = value * 10 + *digit;
        if (Take('.'))
            for (double scale = 0.1; const auto digit = TakeDigit(); ++digits, scale /= 10)
                value += *digit * scale;
        if (digits == 0)
            return std::nullopt;
        // Limited before the cast, because converting a double beyond float's range is undefined.
        return static_cast<float>(sign * std::min<double>(value, std::numeric_limits<float>::max()));
    }

    std::optional<Expression> TakeExpression() {
        SkipSpaces();
        // The name runs to the first space or operator, so "a>=3" and "a >= 3" read alike. Text
        // with neither, such as a lone name or the nothing after a final comma, is no expression.
        const std::size_t nameEnd = Source.find_first_of(" <=>", Position);
        if (nameEnd == std::string_view::npos)
            return std::nullopt;
        const std::string_view name = Source.substr(Position, nameEnd - Position);
        Position = nameEnd;
        SkipSpaces();
        const auto comparison = TakeOperator();
        SkipSpaces();
        const auto number = TakeNumber();
        return comparison && number ? std::optional(Expression{name, *comparison, *number}) : std::nullopt;
    }

    std::string_view Source;
    std::size_t Position = 0;
};

} // namespace

// With gamesTotal 5 and sinceLast 1.2, "gamesTotal >= 3, sinceLast > 1.5" passes its first item
// and returns false at the second. Items after a false one are not parsed, so mistakes in them
// give no warning.
bool Check(std::string_view condition, const OrderedMap<std::string, float>& state) {
    if (condition.empty()) {
        Log::Info("Empty condition");
        return true;
    }

    ParserState parser{condition};
    do {
        const std::optional<Expression> expression = parser.TakeExpression();
        if (!expression) {
            Log::Warning("Invalid expression condition {}", Excerpt(condition));
            // The items before this one have all held or had unknown names, so a malformed item
            // never overturns a false result.
            return true;
        }
        const auto entry =
            std::ranges::find_if(state, [&](const auto& named) { return named.first == expression->Lhs; });
        // An unknown name counts as holding, and the items after it are still checked.
        if (entry == state.end())
            Log::Warning("Invalid parameter {} in condition {}", Excerpt(expression->Lhs), Excerpt(condition));
        else if (!expression->HoldsFor(entry->second))
            return false;
        parser.SkipSpaces();
    } while (parser.Take(','));
    return true;
}

} // namespace ConditionUtils
