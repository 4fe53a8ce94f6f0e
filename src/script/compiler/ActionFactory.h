#pragma once

#include "script/compiler/ActionExpressionCompiler.h"

#include <functional>

namespace HVUtils::Scripting {

/// Throws a `CompilerException` unless the expression has that many arguments, at most four.
void RequireArgumentCount(const GenericActionExpression& expression, int count);

/// One overload of an action's name: it converts the arguments, first to last, and hands them to a function.
template <class... Ts>
class ActionFactory final : public IGenericActionFactory {
    static_assert(sizeof...(Ts) <= 4, "an action takes at most four arguments");

public:
    using Function = std::function<Ref<IAction>(Ts...)>;

    explicit ActionFactory(Function factory, Ref<IArgumentVisitor<Ts>>... argumentVisitors)
        : _factory(std::move(factory)), _argumentVisitors(std::move(argumentVisitors)...) {}

    Ref<IAction> Construct(const GenericActionExpression& expression) const override {
        RequireArgumentCount(expression, sizeof...(Ts));
        return std::apply(_factory, Convert(expression.Arguments, std::index_sequence_for<Ts...>()));
    }

private:
    template <std::size_t... Index>
    std::tuple<Ts...> Convert([[maybe_unused]] const List<Ref<IActionArgument>>& arguments,
                              std::index_sequence<Index...>) const {
        return std::tuple<Ts...>{arguments[Index]->AcceptVisitor(*std::get<Index>(_argumentVisitors))...};
    }

    Function _factory;
    std::tuple<Ref<IArgumentVisitor<Ts>>...> _argumentVisitors;
};

} // namespace HVUtils::Scripting
