#pragma once

#include "script/IAction.h"
#include "script/parsing/Ast.h"

namespace HVUtils::Scripting {

/// Builds the action that a name with arguments stands for.
class IGenericActionFactory {
public:
    virtual ~IGenericActionFactory() = default;
    virtual Ref<IAction> Construct(const GenericActionExpression& expression) const = 0;
};

/// Turns a syntax tree into actions. It knows the language's own constructs, and leaves the names to a factory.
class ActionExpressionCompiler final : public IActionExpressionVisitor<Ref<IAction>> {
public:
    explicit ActionExpressionCompiler(const IGenericActionFactory& genericActionFactory)
        : _genericActionFactory(genericActionFactory) {}

    Ref<IAction> VisitOrderAction(const OrderActionExpression& node) override;
    Ref<IAction> VisitAllAction(const AllActionExpression& node) override;
    Ref<IAction> VisitFirstAction(const FirstActionExpression& node) override;
    Ref<IAction> VisitTryAction(const TryActionExpression& node) override;
    Ref<IAction> VisitWhileAction(const WhileActionExpression& node) override;
    Ref<IAction> VisitKeywordPrefixedAction(const KeywordPrefixedActionExpression& node) override;
    Ref<IAction> VisitGenericAction(const GenericActionExpression& node) override;

private:
    List<Ref<IAction>> CompileBlock(const BlockActionExpression& node);

    const IGenericActionFactory& _genericActionFactory;
};

} // namespace HVUtils::Scripting
