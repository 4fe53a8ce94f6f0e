/*
 * Turns a syntax tree into a tree of actions by recursion. Each construct compiles its children by
 * passing itself to them as visitor, and then wraps the results in the matching control action.
 * Names with arguments are the leaves of this work and go to the factory. An exception from any
 * depth ends the whole compilation.
 */
#include "script/compiler/ActionExpressionCompiler.h"

#include "script/actions/ControlActions.h"
#include "script/compiler/CompilerException.h"
#include "script/parsing/ScriptParser.h"

namespace HVUtils::Scripting {

// Keeps the order in which the expressions were written, which is the order the block's action
// receives. An empty block gives an empty list.
List<Ref<IAction>> ActionExpressionCompiler::CompileBlock(const BlockActionExpression& node) {
    List<Ref<IAction>> actions;
    for (const auto& expression : node.Inner.Expressions)
        actions.push_back(expression->AcceptVisitor(*this));
    return actions;
}

Ref<IAction> ActionExpressionCompiler::VisitOrderAction(const OrderActionExpression& node) {
    return MakeRef<OrderAction>(CompileBlock(node));
}

Ref<IAction> ActionExpressionCompiler::VisitAllAction(const AllActionExpression& node) {
    return MakeRef<ParallelAllAction>(CompileBlock(node));
}

Ref<IAction> ActionExpressionCompiler::VisitFirstAction(const FirstActionExpression& node) {
    return MakeRef<ParallelUntilFirstAction>(CompileBlock(node));
}

Ref<IAction> ActionExpressionCompiler::VisitTryAction(const TryActionExpression& node) {
    return MakeRef<TryAction>(CompileBlock(node));
}

Ref<IAction> ActionExpressionCompiler::VisitWhileAction(const WhileActionExpression& node) {
    // The condition is compiled first, so its error is the one reported if the body is wrong too;
    // the constructor takes them the other way round, body before condition.
    const Ref<IAction> condition = node.WhileExpression->AcceptVisitor(*this);
    return MakeRef<DoWhileAction>(node.ActionExpression->AcceptVisitor(*this), condition);
}

Ref<IAction> ActionExpressionCompiler::VisitKeywordPrefixedAction(const KeywordPrefixedActionExpression& node) {
    // Compiled before the keyword is examined, so a mistake inside is reported ahead of an
    // unexpected keyword.
    const Ref<IAction> inner = node.Inner->AcceptVisitor(*this);
    if (node.Keyword.Content == ScriptParser::RepeatKeyword)
        return MakeRef<RepeatAction>(inner);
    if (node.Keyword.Content == ScriptParser::MaybeKeyword)
        return MakeRef<MaybeAction>(inner);
    throw CompilerException(node, "Unexpected keyword " + node.Keyword.Content);
}

Ref<IAction> ActionExpressionCompiler::VisitGenericAction(const GenericActionExpression& node) {
    return _genericActionFactory.Construct(node);
}

} // namespace HVUtils::Scripting
