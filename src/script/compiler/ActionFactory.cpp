/*
 * Checks how many arguments an action was given and words the error for a mismatch.
 */
#include "script/compiler/ActionFactory.h"

#include "base/Format.h"
#include "script/compiler/CompilerException.h"

// ActionFactory calls this before it converts anything, which keeps its indexing of the arguments
// in range. With several overloads, the exception is also how one with another count gets passed
// over.
void HVUtils::Scripting::RequireArgumentCount(const GenericActionExpression& expression, int count) {
    if (expression.Arguments.Count() == count)
        return;
    const auto message = [&]() -> std::string {
        switch (count) {
        case 0:
            return Format("Expression {0} should have no arguments", expression);
        case 1:
            return Format("Expression {0} should have exactly one argument", expression);
        case 2:
            return Format("Expression {0} should have exactly 2 arguments", expression);
        case 3:
            return Format("Expression {0} should have exactly 3 arguments", expression);
        // Stands for four, the largest count that ActionFactory allows.
        default:
            return Format("Expression {0} should have exactly 4 arguments", expression);
        }
    };
    throw CompilerException(expression, message());
}
