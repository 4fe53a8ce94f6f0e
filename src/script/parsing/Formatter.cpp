/*
 * Turns a syntax tree back into script text by letting a Printer visit it. Each visit returns the
 * text of its node without leading indentation or a final line break; the enclosing block adds
 * both. Spacing and line breaks come from the printer, not from the source.
 */
#include "script/parsing/Formatter.h"

#include "base/Format.h"

namespace HVUtils::Scripting::inline Parsing::Formatter {
namespace {

class Printer final : public IActionExpressionVisitor<std::string>, public IArgumentVisitor<std::string> {
public:
    explicit Printer(std::string indent) : _indent(std::move(indent)) {}

    std::string VisitOrderAction(const OrderActionExpression& node) override { return Block(node); }
    std::string VisitAllAction(const AllActionExpression& node) override { return Block(node); }
    std::string VisitFirstAction(const FirstActionExpression& node) override { return Block(node); }
    std::string VisitTryAction(const TryActionExpression& node) override { return Block(node); }

    std::string VisitWhileAction(const WhileActionExpression& node) override {
        // Both parts use this printer, so a block after either keyword closes at the indentation
        // of the line the loop began on.
        return Format("{} {} {} {}", node.WhileKeyword.Content, node.WhileExpression->AcceptVisitor(*this),
                      node.DoKeyword.Content, node.ActionExpression->AcceptVisitor(*this));
    }

    std::string VisitKeywordPrefixedAction(const KeywordPrefixedActionExpression& node) override {
        return Format("{} {}", node.Keyword.Content, node.Inner->AcceptVisitor(*this));
    }

    std::string VisitGenericAction(const GenericActionExpression& node) override {
        std::string text = node.Name();
        for (const auto& argument : node.Arguments)
            text += " " + argument->AcceptVisitor(*this);
        return text;
    }

    // Puts back the brackets, which are not part of the value.
    std::string VisitString(const StringArgument& argument) const override { return Format("[{}]", argument.Value); }
    std::string VisitNumber(const NumberArgument& argument) const override { return argument.AsString(); }

private:
    // The inner printer indents by four more spaces: in a block at indentation 4, actions stand at
    // 8 and the closing brace at 4. The opening line gets no indentation, as the caller may have
    // put text before it.
    std::string Block(const BlockActionExpression& node) const {
        Printer inner(_indent + "    ");
        std::string text = node.Keyword.Content + " {\n";
        for (const auto& action : node.Inner.Expressions)
            text += inner._indent + action->AcceptVisitor(inner) + "\n";
        return text + _indent + "}";
    }

    std::string _indent;
};

} // namespace

std::string FormatAst(const IAst& rootNode) {
    // Literals, arguments and bare compounds are no action expressions, so the cast gives null for
    // them.
    const auto* action = dynamic_cast<const IActionExpression*>(&rootNode);
    Printer printer("");
    return action ? action->AcceptVisitor(printer) : std::string();
}

} // namespace HVUtils::Scripting::inline Parsing::Formatter
