#include "script/compiler/ActionFactory.h"

#include "base/Format.h"
#include "script/compiler/CompilerException.h"

void HVUtils::Scripting::RequireArgumentCount(const GenericActionExpression& expression, int count) {
    if (expression.Arguments.Count() == count)
        return;
    const std::string wanted = count == 0   ? "no arguments"
                               : count == 1 ? "exactly one argument"
                                            : Format("exactly {} arguments", count);
    throw CompilerException(expression, Format("Expression {0} should have {1}", expression, wanted));
}
