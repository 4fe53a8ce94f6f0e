/*
 * Lists the children of the nodes that hold a variable number of them, in source order, and turns
 * numbers and generic actions into text.
 */
#include "script/parsing/Ast.h"

#include "base/Format.h"
#include "base/Strings.h"

namespace HVUtils::Scripting::inline Parsing {

// At most seven significant digits, without trailing zeros: 2.50 gives 2.5, and 12345678 gives
// 1.234568E+07.
std::string NumberArgument::AsString() const {
    return Format("{:.7G}", Value);
}

List<const IAst*> CompoundActionExpression::GetChildren() const {
    List<const IAst*> children{&OpenBracket};
    for (const auto& expression : Expressions)
        children.push_back(expression.Get());
    children.push_back(&CloseBracket);
    return children;
}

List<const IAst*> GenericActionExpression::GetChildren() const {
    List<const IAst*> children{&Identifier};
    for (const auto& argument : Arguments)
        children.push_back(argument.Get());
    return children;
}

std::string GenericActionExpression::ToString() const {
    List<std::string> arguments;
    for (const auto& argument : Arguments)
        arguments.push_back(argument->AsString());
    return Format("(Action) {} {}", Name(), Strings::Join(arguments, " "));
}

} // namespace HVUtils::Scripting::inline Parsing
